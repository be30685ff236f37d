// SPDX-FileCopyrightText: 2026 The Skyballer developers
// SPDX-License-Identifier: MIT
// A new battle: the wind, the terrain walk and the painted battlefield.
#include "game/new_battle.h"

#include "game/battlefield.h"

namespace {

constexpr int StepWidth = 7;
constexpr int TankSection = 21;
constexpr int TankHeight = 22;
constexpr int HighestGround = 100;

} // namespace

std::int8_t drawWind()
{
    return static_cast<std::int8_t>(static_cast<int>(RandomBelow(11)) - 5);
}

TankRows walkTerrain(Surface& surface, std::uint16_t fieldHeight, const ClientWidth& clientWidth, std::uint16_t x1,
                     std::uint16_t x2)
{
    const int lowestGround = fieldHeight - 25;
    std::uint16_t GroundRow = fieldHeight - 75;
    std::uint16_t Column = 0;
    TankRows rows{};
    surface.moveTo(0, GroundRow);
    while (clientWidth() > Column) {
        if (Column == x1 - 10) {
            Column += TankSection;
            rows.Y1 = GroundRow - TankHeight;
        } else if (Column == x2 - 10) {
            Column += TankSection;
            rows.Y2 = GroundRow - TankHeight;
        } else {
            // The ground rises on average in the left half and falls in the
            // right half, so the tanks tend to stand on the low flanks.
            std::int8_t Slope = Column < clientWidth() / 2 ? static_cast<std::int8_t>(RandomBelow(37)) - 20
                                                           : static_cast<std::int8_t>(RandomBelow(37)) - 16;
            if (GroundRow + Slope > lowestGround)
                Slope = static_cast<std::int8_t>(lowestGround - GroundRow);
            if (GroundRow + Slope < HighestGround)
                Slope = static_cast<std::int8_t>(HighestGround - GroundRow);
            GroundRow += Slope;
            Column += StepWidth;
        }
        surface.lineTo(Column, GroundRow);
    }
    return rows;
}

TankRows paintBattlefield(Surface& surface, std::uint16_t fieldHeight, const ClientWidth& clientWidth,
                          TPlayerInfo player1, TPlayerInfo player2)
{
    surface.setBrushColor(clWhite);
    surface.fillRect(0, 0, clientWidth(), fieldHeight);
    surface.setBrushColor(clLime);
    surface.setPenColor(clLime);
    const TankRows rows = walkTerrain(surface, fieldHeight, clientWidth, player1.X, player2.X);
    player1.Y = rows.Y1;
    player2.Y = rows.Y2;
    // The seed lies below the lowest possible ground row.
    surface.floodFill(1, fieldHeight - 1, clLime);
    for (const TPlayerInfo& tank : {player1, player2}) {
        surface.setPenColor(tank.Color);
        surface.setBrushColor(tank.Color);
        surface.ellipse(tank.X - 10, tank.Y + 1, tank.X + 11, tank.Y + 22);
    }
    return rows;
}
