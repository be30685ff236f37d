// SPDX-FileCopyrightText: 2026 The Skyballer developers
// SPDX-License-Identifier: MIT
// A long session in one process: 1,000 battles played through the window's
// own handlers, each shot aimed to hit, and what the heap and the resident
// memory grew by per 100 battles once the first 100 have warmed up.
#include "app/main_window.h"
#include "bench/bench_support.h"
#include "game/battlefield.h"
#include "game/new_battle.h"
#include "platform/error_display.h"
#include "platform/pause.h"
#include "rules_support.h"

#include <QApplication>

#include <benchmark/benchmark.h>

#include <malloc.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cstdio>
#include <optional>

namespace {

constexpr int Battles = 1000;
constexpr int Century = 100;

// The first speed and angle that hit the other tank; none when the ground
// shields it everywhere.
std::optional<AimedShot> aimAtOpponent(const TForm1& form, int shooter, std::int8_t wind)
{
    const std::uint8_t wanted = shooter == 1 ? Player2Hit : Player1Hit;
    return searchShots(form.Image->canvas(), shooter, wind, static_cast<std::uint16_t>(form.Image->height()),
                       [wanted](const AimedShot& shot) { return shot.end.HitCode == wanted; });
}

std::size_t heapInUse()
{
    return mallinfo2().uordblks;
}

std::size_t residentBytes()
{
    long pages = 0;
    long resident = 0;
    if (std::FILE* statm = std::fopen("/proc/self/statm", "r")) {
        if (std::fscanf(statm, "%ld %ld", &pages, &resident) != 2)
            resident = 0;
        std::fclose(statm);
    }
    return std::size_t(resident) * std::size_t(sysconf(_SC_PAGESIZE));
}

void BM_ThousandBattles(benchmark::State& state)
{
    TForm1 form;
    form.show();
    const PauseFunction sleep = setPause([](unsigned) {});
    int errors = 0;
    const ErrorBox box = setErrorBox([&errors](const QString&, const QString&, const QString&) { ++errors; });

    std::array<std::size_t, Battles / Century + 1> heap{};
    std::array<std::size_t, Battles / Century + 1> resident{};
    long long shots = 0;
    for (auto _ : state) {
        for (int battle = 0; battle < Battles; ++battle) {
            if (battle % Century == 0) {
                heap[battle / Century] = heapInUse();
                resident[battle / Century] = residentBytes();
            }
            // The wind is the new battle's first draw: learn it, then let
            // the click draw it again.
            const auto seed = std::uint32_t(battle) * 7919u + 1;
            setGeneratorState(seed);
            const std::int8_t wind = drawWind();
            setGeneratorState(seed);
            form.ImageClick(form.Image);
            // The banner comes back when a tank is hit.
            while (!isSetVisible(form.Label7)) {
                const int shooter = isSetVisible(form.GroupBox1) ? 1 : 2;
                // A shielded tank: dig at the ground here and there until
                // the way is clear.
                const AimedShot aim =
                    aimAtOpponent(form, shooter, wind)
                        .value_or(AimedShot{50 + int(shots * 13 % 71), int(shots * 7 % 91), {}, 0, false});
                (shooter == 1 ? form.P1V : form.P2v)->setText(QString::number(aim.speed));
                (shooter == 1 ? form.P1t : form.p2t)->setText(QString::number(aim.angle));
                (shooter == 1 ? form.Button1 : form.Button2)->click();
                QCoreApplication::processEvents();
                ++shots;
            }
        }
        heap[Battles / Century] = heapInUse();
        resident[Battles / Century] = residentBytes();
    }
    setErrorBox(box);
    setPause(sleep);

    // Growth per 100 battles from the end of the first hundred on, and the
    // largest growth of any one hundred.
    const double hundreds = Battles / Century - 1;
    auto perHundred = [hundreds](const auto& series) { return (double(series.back()) - double(series[1])) / hundreds; };
    auto largestStep = [](const auto& series) {
        double largest = 0;
        for (std::size_t i = 2; i < series.size(); ++i)
            largest = std::max(largest, double(series[i]) - double(series[i - 1]));
        return largest;
    };
    state.counters["heap_growth_per_100_B"] = perHundred(heap);
    state.counters["heap_largest_100_B"] = largestStep(heap);
    state.counters["rss_growth_per_100_kB"] = perHundred(resident) / 1024;
    state.counters["rss_largest_100_kB"] = largestStep(resident) / 1024;
    state.counters["heap_after_100_kB"] = double(heap[1]) / 1024;
    state.counters["rss_after_100_kB"] = double(resident[1]) / 1024;
    state.counters["shots"] = double(shots);
    state.counters["errors"] = errors;
}
BENCHMARK(BM_ThousandBattles)->Unit(benchmark::kSecond)->UseRealTime()->Iterations(1);

} // namespace

int main(int argc, char* argv[])
{
    // The window need not be seen: the session runs offscreen.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    return runWindowBenchmarks(argc, argv);
}
