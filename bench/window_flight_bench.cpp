// A shot's whole flight in a window on a real X display, with the real
// 10 ms pause per step: what the repaints and the rest of each step add to
// the pauses. Run under xvfb-run (or on a desktop), not offscreen.
#include "app/main_window.h"
#include "bench/bench_support.h"
#include "game/battlefield.h"
#include "game/shot_flight.h"
#include "game/new_battle.h"
#include "platform/pause.h"

#include <QApplication>
#include <QDeadlineTimer>
#include <QWindow>

#include <benchmark/benchmark.h>

#include <chrono>

namespace {

using Clock = std::chrono::steady_clock;

// Any fixed battle will do; a fixed one keeps runs comparable.
constexpr std::uint32_t Seed = 37230123;

struct Aim {
    int speed = 0;
    int angle = 0;
};

// Player 1's longest flight that hits nothing: the shell flies its full
// course down to the bottom, and the same shot can be fired again and again
// on the same battlefield.
Aim longestMiss(const TForm1& form, std::int8_t wind)
{
    const Surface& picture = form.Image->canvas();
    Surface scratch = picture;
    const auto fieldHeight = static_cast<std::uint16_t>(form.Image->height());
    Aim best;
    int bestSteps = 0;
    for (int speed = 50; speed <= 120; ++speed)
        for (int angle = 0; angle <= 90; ++angle) {
            int steps = 0;
            const FlightEnd end = trialShot(picture, scratch, 1, speed, angle, wind, fieldHeight, steps);
            if (end.HitCode == NoHit && steps > bestSteps) {
                best = {speed, angle};
                bestSteps = steps;
            }
        }
    return best;
}

void BM_FlightInRealWindow(benchmark::State& state)
{
    if (QGuiApplication::platformName() == QLatin1String("offscreen")) {
        state.SkipWithError("needs a real display: run it under xvfb-run");
        return;
    }
    TForm1 form;
    form.show();
    const QDeadlineTimer deadline(10000);
    while (!form.windowHandle()->isExposed() && !deadline.hasExpired())
        QCoreApplication::processEvents(QEventLoop::AllEvents, 50);
    // The battle's wind is the first draw from the seed.
    setRandomSeed(Seed);
    const std::int8_t wind = drawWind();
    setRandomSeed(Seed);
    form.ImageClick(form.Image);
    const Aim aim = longestMiss(form, wind);
    form.P1V->setText(QString::number(aim.speed));
    form.P1t->setText(QString::number(aim.angle));
    QCoreApplication::processEvents();

    long long steps = 0;
    Clock::duration flying{};
    Clock::duration pausing{};
    PauseFunction sleep;
    sleep = setPause([&](unsigned milliseconds) {
        ++steps;
        const Clock::time_point start = Clock::now();
        sleep(milliseconds);
        pausing += Clock::now() - start;
    });
    for (auto _ : state) {
        const Clock::time_point start = Clock::now();
        form.Button1->click();
        flying += Clock::now() - start;
        // The outcome shows at the next paint, outside the flight.
        state.PauseTiming();
        QCoreApplication::processEvents();
        state.ResumeTiming();
    }
    setPause(sleep);

    const double flights = static_cast<double>(state.iterations());
    const double stepsPerFlight = static_cast<double>(steps) / flights;
    const double pausesMs = stepsPerFlight * 10;
    const double flightMs = std::chrono::duration<double, std::milli>(flying).count() / flights;
    const double sleptMs = std::chrono::duration<double, std::milli>(pausing).count() / flights;
    state.counters["steps"] = stepsPerFlight;
    state.counters["flight_ms"] = flightMs;
    state.counters["n_x_10ms"] = pausesMs;
    state.counters["overhead_%"] = (flightMs - pausesMs) / pausesMs * 100;
    // How the overhead splits: the pauses sleeping longer than asked, and
    // the steps' own work (pixel read, dot, repaint).
    state.counters["oversleep_%"] = (sleptMs - pausesMs) / pausesMs * 100;
    state.counters["work_%"] = (flightMs - sleptMs) / pausesMs * 100;
    state.SetLabel("speed " + std::to_string(aim.speed) + ", angle " + std::to_string(aim.angle));
}
BENCHMARK(BM_FlightInRealWindow)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(20);

} // namespace

int main(int argc, char* argv[])
{
    return runWindowBenchmarks(argc, argv);
}
