// SPDX-FileCopyrightText: 2026 The Skyballer developers
// SPDX-License-Identifier: MIT
// What a shot leaves behind: an explosion over a hit tank, or a crater.
#pragma once

#include "game/battlefield.h"

#include <cstdint>

// 20 lines in the pen colour from the tank's centre to random points around
// it; draws the generator twice a line.
void drawExplosion(Surface& surface, const TPlayerInfo& tank);

// A score after one more win; a score at the top of its signed 32-bit
// range stays there.
std::int32_t countWin(std::int32_t wins);

// A solid white disc 10 pixels across around (x, y); later shells pass
// through it.
void digCrater(Surface& surface, int x, int y);
