// SPDX-FileCopyrightText: 2026 The Skyballer developers
// SPDX-License-Identifier: MIT
// The flight of a shell: launch speeds, the fixed-point vertical motion and
// the step loop that reads the battlefield under the shell.
#pragma once

#include "game/battlefield.h"

#include <cstdint>
#include <functional>

// Fixed point: a count of ten-thousandths.
using Fixed = std::int64_t;
inline constexpr Fixed FixedOne = 10000;
inline constexpr Fixed Gravity = 98000; // 9.8 pixels per second squared
inline constexpr Fixed TimeStep = 2500; // 0.25 seconds

// Speeds in pixels per second from a speed and an angle in degrees; the
// horizontal one is to the right, the vertical one upwards.
double horizontalSpeed(int speed, int angle);
double verticalSpeed(int speed, int angle);

struct LaunchSpeeds {
    double SpeedX; // to the right
    double SpeedY; // upwards
};
// The shell's speeds as the shooter (1 or 2) fires it: player 1 fires to the
// right, player 2 to the left.
LaunchSpeeds launchSpeeds(int shooter, int speed, int angle);

// (Gravity x t x t) / 2, each operation rounded to the nearest count.
Fixed gravityCount(Fixed flightTime);
// speedY x t at extended precision, rounded to the nearest count.
Fixed speedCount(double speedY, Fixed flightTime);
// The shell's offset below its starting row at that time.
Fixed shellYCount(double speedY, Fixed flightTime);
// Whole pixels, rounded to the nearest, ties to even.
std::int16_t countToPixels(Fixed count);

// One horizontal move of a step: shellX + speedX / 4, rounded to double.
double moveShellX(double shellX, double speedX);
// The wind's push over one step: speedX + wind x 0.25, rounded to double.
double pushByWind(double speedX, std::int8_t wind);

struct FlightStep {
    int index;
    std::int16_t OffsetX;
    std::int16_t OffsetY;
};

struct FlightEnd {
    std::uint8_t HitCode;
    std::int16_t OffsetX; // of the last step that ran
    std::int16_t OffsetY;
};

// Flies a shell from (shooter.X, shooter.Y) until it has hit a tank or the
// ground, or has passed row fieldHeight; a trail dot in the pen colour at
// every step from row 1 down. afterStep runs once a step has drawn its dot.
// wind -5..5; a launch speed beyond 120 either way is clamped to 120.
FlightEnd flyShell(Surface& surface, const TPlayerInfo& shooter, double speedX, double speedY, std::int8_t wind,
                   std::uint16_t fieldHeight, const std::function<void(const FlightStep&)>& afterStep = {});
