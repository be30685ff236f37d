// SPDX-FileCopyrightText: 2026 The Skyballer developers
// SPDX-License-Identifier: MIT
// What the benchmarks of the whole window share: shots tried on a scratch
// copy of the picture, and a main that sets the application up first.
#pragma once

#include "app/main_window.h"
#include "game/battlefield.h"
#include "game/shot_flight.h"

#include <QApplication>

#include <benchmark/benchmark.h>

#include <cstdint>

// Flies the shot as the fire button would, on `scratch` so that aiming
// leaves the battle itself untouched; `steps` counts its steps.
inline FlightEnd trialShot(const Surface& picture, Surface& scratch, int shooter, int speed, int angle,
                           std::int8_t wind, std::uint16_t fieldHeight, int& steps)
{
    scratch = picture;
    scratch.setPenColor(Players[shooter].TrailColor);
    double speedX = horizontalSpeed(speed, angle);
    if (shooter == 2)
        speedX = -speedX;
    return flyShell(scratch, Players[shooter], speedX, verticalSpeed(speed, angle), wind, fieldHeight,
                    [&](const FlightStep&) { ++steps; });
}

// Runs the benchmarks in an application set up as the game's.
inline int runWindowBenchmarks(int argc, char* argv[])
{
    QApplication app(argc, argv);
    prepareApplication();
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
