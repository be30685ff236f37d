// Players, the random generator and the window's starting state.
#include "game/battlefield.h"

#include "app/main_window.h"
#include "platform/clock.h"

#include <cassert>

TPlayerTable Players;

namespace {
std::uint32_t RandSeed = 0;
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
    return players_[player - 1];
}

void SeedRandom()
{
    RandSeed = utcMillisecondsOfDay();
}

std::uint32_t RandomBelow(std::uint32_t n)
{
    RandSeed = RandSeed * 134775813u + 1u;
    return static_cast<std::uint32_t>((static_cast<std::uint64_t>(RandSeed) * n) >> 32);
}

std::uint32_t randomSeed()
{
    return RandSeed;
}

void setRandomSeed(std::uint32_t seed)
{
    RandSeed = seed;
}

void TForm1::FormCreate(QObject*)
{
    InBattle = false;
    FieldHeight = static_cast<std::uint16_t>(Image->height());
    SeedRandom();
    Players[1].X = 59;
    Players[1].Color = clBlue;
    Players[1].TrailColor = clTeal;
    Players[2].X = 549;
    Players[2].Color = clRed;
    Players[2].TrailColor = clMaroon;
}
