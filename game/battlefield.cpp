// SPDX-FileCopyrightText: 2026 The Skyballer developers
// SPDX-License-Identifier: MIT
// The colour rule, the players and the random generator.
#include "game/battlefield.h"

#include "platform/clock.h"

#include <cassert>

TPlayerTable Players;

namespace {
// The generator's one shared state: RandomBelow advances it, and setGeneratorState restores it so
// a sequence replays exactly.
std::uint32_t lcgState = 0;
}

std::uint8_t hitCodeOf(TColor color)
{
    switch (color) {
    case clRed:
        return Player2Hit;
    case clBlue:
        return Player1Hit;
    case clLime:
        return GroundHit;
    default:
        return NoHit;
    }
}

TPlayerInfo& TPlayerTable::operator[](int player)
{
    assert(player == 1 || player == 2);
    // Players are numbered 1 and 2, so 1 maps to slot 0 and 2 to slot 1.
    return players_[player - 1];
}

const TPlayerInfo& TPlayerTable::operator[](int player) const
{
    assert(player == 1 || player == 2);
    return players_[player - 1];
}

void SeedRandom()
{
    lcgState = utcMillisecondsOfDay();
}

std::uint32_t RandomBelow(std::uint32_t n)
{
    // Unsigned arithmetic wraps modulo 2^32, which keeps the step within 32 bits.
    lcgState = lcgState * 134775813u + 1u;
    // The high 32 bits of state × n fall in [0, n): for state 2^31 and n 11, the product 11 × 2^31
    // shifted right by 32 gives 5.
    return static_cast<std::uint32_t>((static_cast<std::uint64_t>(lcgState) * n) >> 32);
}

std::uint32_t generatorState()
{
    return lcgState;
}

void setGeneratorState(std::uint32_t state)
{
    lcgState = state;
}
