// SPDX-FileCopyrightText: 2026 The Skyballer developers
// SPDX-License-Identifier: MIT
// What the benchmarks of the whole window share: a main that sets the
// application up first.
#pragma once

#include "app/main_window.h"

#include <QApplication>

#include <benchmark/benchmark.h>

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
