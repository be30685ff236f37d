// SPDX-FileCopyrightText: 2026 The Skyballer developers
// SPDX-License-Identifier: MIT
// What a shot leaves behind: an explosion over a hit tank and the winner's
// point, or a crater.
#include "game/shot_outcome.h"

#include <limits>

void drawExplosion(Surface& surface, const TPlayerInfo& tank)
{
    for (int line = 0; line < 20; ++line) {
        surface.moveTo(tank.X, tank.Y + 11);
        const int r1 = static_cast<int>(RandomBelow(100));
        const int r2 = static_cast<int>(RandomBelow(100));
        surface.lineTo(tank.X + r2 - 50, tank.Y + r1 - 50);
    }
}

std::int32_t countWin(std::int32_t wins)
{
    // A larger score could not be read back as an integer at the next win.
    return wins < std::numeric_limits<std::int32_t>::max() ? wins + 1 : wins;
}

void digCrater(Surface& surface, int x, int y)
{
    surface.setPenColor(clWhite);
    surface.setBrushColor(clWhite);
    surface.ellipse(x - 5, y - 5, x + 5, y + 5);
}
