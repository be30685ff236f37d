// What a shot leaves behind: an explosion over a hit tank, or a crater.
#pragma once

#include "game/battlefield.h"

#include <QString>

#include <cstdint>

// 20 lines in the pen colour from the tank's centre to random points around
// it; draws the generator twice a line.
void drawExplosion(Surface& surface, const TPlayerInfo& tank);

// "Player 1 Win!!": the banner over the picture for the winner n (1 or 2).
QString winnerBanner(std::uint8_t n);

// A solid white disc 10 pixels across around (x, y); later shells pass
// through it.
void digCrater(Surface& surface, int x, int y);
