// SPDX-FileCopyrightText: 2026 The Skyballer developers
// SPDX-License-Identifier: MIT
// A new battle on the surface (wind, terrain walk, ground fill, tanks),
// beside a plain fill of the whole surface as the yardstick.
#include "game/battlefield.h"
#include "game/new_battle.h"

#include <benchmark/benchmark.h>

namespace {

void BM_PlainFillOfTheSurface(benchmark::State& state)
{
    Surface surface(610, 400);
    surface.setBrushColor(clLime);
    for (auto _ : state) {
        surface.fillRect(0, 0, 610, 400);
        benchmark::DoNotOptimize(surface.bits());
    }
}
BENCHMARK(BM_PlainFillOfTheSurface);

void BM_NewBattle(benchmark::State& state)
{
    Players = StartingPlayers;
    setGeneratorState(37230123);
    Surface surface(610, 400);
    for (auto _ : state) {
        benchmark::DoNotOptimize(drawWind());
        paintBattlefield(
            surface, 400, [] { return 610; }, Players[1], Players[2]);
        benchmark::DoNotOptimize(surface.bits());
    }
}
BENCHMARK(BM_NewBattle);

} // namespace

BENCHMARK_MAIN();
