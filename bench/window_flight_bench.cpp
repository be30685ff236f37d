// SPDX-FileCopyrightText: 2026 The Skyballer developers
// SPDX-License-Identifier: MIT
// A shot's flight in a window on a real display, step by step: how much
// longer than its 10 ms pause a step takes and where that time goes (the
// pause sleeping late, the repaint, the step's own work), beside a plain
// loop of 10 ms pauses as the baseline. Run it under xvfb-run with a screen
// large enough for the window, once as it is and once with QT_SCALE_FACTOR=2:
//   xvfb-run -a -s "-screen 0 1600x1200x24" build/test/bench/window_flight_bench
#include "app/main_window.h"
#include "bench/bench_support.h"
#include "game/battlefield.h"
#include "game/new_battle.h"
#include "game/shot_flight.h"
#include "platform/pause.h"
#include "rules_support.h"

#include <QApplication>
#include <QDeadlineTimer>
#include <QWindow>

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <vector>

namespace {

using Clock = std::chrono::steady_clock;
using Microseconds = std::chrono::duration<double, std::micro>;

constexpr std::uint32_t Seed = 37230123;
constexpr double StepMicroseconds = 10000;

// Player 1's longest shot over an empty field that stays on the picture
// from row 1 down at every step, so that every step draws and repaints a
// dot; over an empty field it can be fired again and again.
AimedShot longestDottedFlight(const TForm1& form, std::int8_t wind)
{
    const Surface& picture = form.Image->canvas();
    AimedShot best{};
    searchShots(picture, 1, wind, static_cast<std::uint16_t>(picture.height()), [&](const AimedShot& shot) {
        if (shot.onPicture && shot.steps > best.steps)
            best = shot;
        return false;
    });
    return best;
}

double median(std::vector<double> values)
{
    if (values.empty())
        return 0;
    const auto middle = values.begin() + static_cast<std::ptrdiff_t>(values.size() / 2);
    std::nth_element(values.begin(), middle, values.end());
    return *middle;
}

// Medians over every step of every iteration, in microseconds.
struct StepTimes {
    std::vector<double> period;    // from one pause's end to the next one's
    std::vector<double> oversleep; // a pause beyond its 10 ms
    std::vector<double> repaint;   // from the paint's start to the pause
    std::vector<double> work;      // from the last pause's end to the paint

    void report(benchmark::State& state) const
    {
        state.counters["beyond_pause_us"] = median(period) - StepMicroseconds;
        state.counters["period_%"] = median(period) / StepMicroseconds * 100;
        state.counters["oversleep_us"] = median(oversleep);
        state.counters["repaint_us"] = median(repaint);
        state.counters["work_us"] = median(work);
    }
};

// Marks when the picture starts painting.
class PaintClock : public QObject {
public:
    Clock::time_point started;

protected:
    bool eventFilter(QObject*, QEvent* event) override
    {
        if (event->type() == QEvent::Paint)
            started = Clock::now();
        return false;
    }
};

// The pause the game uses, timed.
void BM_PlainPauseLoop(benchmark::State& state)
{
    StepTimes times;
    for (auto _ : state) {
        Clock::time_point last = Clock::now();
        for (int step = 0; step < 100; ++step) {
            Sleep(10);
            const Clock::time_point now = Clock::now();
            times.period.push_back(Microseconds(now - last).count());
            times.oversleep.push_back(Microseconds(now - last).count() - StepMicroseconds);
            last = now;
        }
    }
    times.report(state);
}
BENCHMARK(BM_PlainPauseLoop)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(20);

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
    setGeneratorState(Seed);
    const std::int8_t wind = drawWind();
    setGeneratorState(Seed);
    form.ImageClick(form.Image);
    // An empty field: the shell meets nothing and the shot repeats exactly.
    Surface& picture = form.Image->canvas();
    picture.setBrushColor(clWhite);
    picture.fillRect(0, 0, picture.width(), picture.height());
    const AimedShot aim = longestDottedFlight(form, wind);
    form.P1V->setText(QString::number(aim.speed));
    form.P1t->setText(QString::number(aim.angle));

    PaintClock paintClock;
    form.Image->installEventFilter(&paintClock);
    StepTimes times;
    Clock::time_point stepStart;
    PauseFunction sleep;
    sleep = setPause([&](unsigned milliseconds) {
        const Clock::time_point pauseStart = Clock::now();
        sleep(milliseconds);
        const Clock::time_point pauseEnd = Clock::now();
        times.period.push_back(Microseconds(pauseEnd - stepStart).count());
        times.oversleep.push_back(Microseconds(pauseEnd - pauseStart).count() - milliseconds * 1000.0);
        times.repaint.push_back(Microseconds(pauseStart - paintClock.started).count());
        times.work.push_back(Microseconds(paintClock.started - stepStart).count());
        stepStart = pauseEnd;
    });
    for (auto _ : state) {
        // The panels swap after every shot; player 1 fires every time.
        state.PauseTiming();
        form.GroupBox2->hide();
        form.GroupBox1->show();
        QCoreApplication::processEvents();
        state.ResumeTiming();
        stepStart = Clock::now();
        form.Button1->click();
    }
    setPause(sleep);
    form.Image->removeEventFilter(&paintClock);

    times.report(state);
    state.counters["steps"] = aim.steps;
    state.counters["scale"] = form.devicePixelRatio();
    state.SetLabel("speed " + std::to_string(aim.speed) + ", angle " + std::to_string(aim.angle));
}
BENCHMARK(BM_FlightInRealWindow)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(20);

} // namespace

int main(int argc, char* argv[])
{
    return runWindowBenchmarks(argc, argv);
}
