// SPDX-FileCopyrightText: 2026 The Skyballer developers
// SPDX-License-Identifier: MIT
// The battlefield model: its colours, which double as the collision map, the
// two players, the random generator and the drawing surface.
#pragma once

#include "platform/surface.h"

#include <cstdint>

inline constexpr TColor clBlack = 0x00000000;
inline constexpr TColor clMaroon = 0x00000080;
inline constexpr TColor clTeal = 0x00808000;
inline constexpr TColor clRed = 0x000000FF;
inline constexpr TColor clLime = 0x0000FF00;
inline constexpr TColor clBlue = 0x00FF0000;
inline constexpr TColor clWhite = 0x00FFFFFF;

// What a shell meets, read from the one pixel under it.
enum HitCodes : std::uint8_t { NoHit = 0, Player2Hit = 1, Player1Hit = 2, GroundHit = 3 };
// Only the exact tank and ground colours are solid; sky, craters, trails and
// reads outside the surface are not.
std::uint8_t hitCodeOf(TColor color);

struct TPlayerInfo {
    std::uint16_t X;   // column of the tank's centre
    std::uint16_t Y;   // row just above the tank: its ground row minus 22
    TColor Color;      // the tank, its hit colour and its banner colour
    TColor TrailColor; // this player's trail dots and explosion lines
};

// The two players, numbered 1 (left, blue) and 2 (right, red); all zeros at
// program start.
class TPlayerTable {
public:
    constexpr TPlayerTable() = default;
    constexpr TPlayerTable(const TPlayerInfo& player1, const TPlayerInfo& player2) : players_{player1, player2} {}

    TPlayerInfo& operator[](int player);
    const TPlayerInfo& operator[](int player) const;

private:
    TPlayerInfo players_[2]{};
};
extern TPlayerTable Players;

// The players as the window's creation sets them up: each tank's column and
// colours; the rows come with each battle.
inline constexpr TPlayerTable StartingPlayers{{59, 0, clBlue, clTeal}, {549, 0, clRed, clMaroon}};

// The program's one random generator, a 32-bit linear congruential one.
void SeedRandom();
// 0 <= result < n, for n >= 1.
std::uint32_t RandomBelow(std::uint32_t n);
// The generator's state, so that a test can replay a sequence.
std::uint32_t generatorState();
void setGeneratorState(std::uint32_t state);
