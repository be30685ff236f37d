// SPDX-FileCopyrightText: 2026 The Skyballer developers
// SPDX-License-Identifier: MIT
// What the tests and benchmarks of the game's rules share: the players and
// the generator set as a test needs them, every pixel of a surface, a new
// battle's field, the hand-drawn scenes around one shot, and the search for
// a shot by its end.
#pragma once

#include "game/battlefield.h"
#include "game/shot_flight.h"

#include <cstdint>
#include <functional>
#include <optional>
#include <vector>

// The player table as at program start, so that no test depends on what an
// earlier one left there.
void resetPlayers();

// Every pixel of a surface, row after row.
std::vector<TColor> pixelsOf(const Surface& surface);

// The generator's state after `draws` more draws from `state`; the state in
// force is kept.
std::uint32_t generatorStateAfter(std::uint32_t state, int draws);

// A new battle's field on the 610 x 400 surface, the tanks' rows stored as
// the click handler stores them.
void paintNewBattle(Surface& surface);

// Scenes drawn by hand on a white 610 x 400 field around the shot of speed
// 50 at angle 0 from row 200 without wind, whose steps 2 and 3 read
// (84, 201) and (97, 203) for player 1, (524, 201) and (511, 203) for
// player 2: red where either player's step 3 reads, blue where player 2's
// does, or lime from row 203 down. With nothing in its way the shot leaves
// through the bottom after 26 steps.
enum class ShotScene { Nothing, Red, Blue, Ground };
void drawShotScene(Surface& surface, ShotScene scene);

// One shot the controls allow, flown on a copy of the picture.
struct AimedShot {
    int speed;
    int angle;
    FlightEnd end;
    int steps;
    bool onPicture; // every step read a pixel of the picture from row 1 down
};

// Flies the shooter's shot for each speed and angle the controls allow,
// speeds outer and angles inner, both rising, each as the fire button would
// on a fresh copy of the picture, until `take` takes one; returns it.
std::optional<AimedShot> searchShots(const Surface& picture, int shooter, std::int8_t wind, std::uint16_t fieldHeight,
                                     const std::function<bool(const AimedShot&)>& take);
