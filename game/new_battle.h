// SPDX-FileCopyrightText: 2026 The Skyballer developers
// SPDX-License-Identifier: MIT
// A new battle: the wind, the landscape and the two tanks.
#pragma once

#include "game/battlefield.h"

#include <cstdint>
#include <functional>

// The clicked window's client width, read afresh wherever the walk needs it.
using ClientWidth = std::function<int()>;

// -5 to +5 from one draw of the generator.
std::int8_t drawWind();

// Where the walk put each tank: its Y, the ground row of its level section
// minus 22.
struct TankRows {
    std::uint16_t Y1; // player 1's
    std::uint16_t Y2; // player 2's
};

// The terrain line in lime from column 0 to the client width, with a level
// section under each tank, whose centre columns are x1 and x2; draws 82
// slopes.
TankRows walkTerrain(Surface& surface, std::uint16_t fieldHeight, const ClientWidth& clientWidth, std::uint16_t x1,
                     std::uint16_t x2);

// Sky, terrain line, ground fill and both players' tanks (their X and Color;
// their Y come from the walk); leaves pen and brush in player 2's colour.
TankRows paintBattlefield(Surface& surface, std::uint16_t fieldHeight, const ClientWidth& clientWidth,
                          TPlayerInfo player1, TPlayerInfo player2);
