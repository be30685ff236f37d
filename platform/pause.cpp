// SPDX-FileCopyrightText: 2026 The Skyballer developers
// SPDX-License-Identifier: MIT
// The flight's pause: a sleep that ends on time, replaceable by tests.
#include "platform/pause.h"

#include <chrono>
#include <thread>
#include <utility>

#include <sys/prctl.h>

namespace {

// Waking from a sleep takes the kernel tens of microseconds, up to a
// hundred in a virtual machine: a percent of a flight's 10 ms step. So the
// pause sleeps until shortly before its end and waits out the rest awake,
// which costs at most this much processor time a pause.
constexpr std::chrono::microseconds WakeEarly{200};

void sleepThenWaitAwake(unsigned milliseconds)
{
    using Clock = std::chrono::steady_clock;
    const Clock::time_point end = Clock::now() + std::chrono::milliseconds(milliseconds);
    std::this_thread::sleep_until(end - WakeEarly);
    while (Clock::now() < end)
        std::this_thread::yield();
}

PauseFunction& currentPause()
{
    static PauseFunction pause = sleepThenWaitAwake;
    return pause;
}

} // namespace

void tightenPauses()
{
    ::prctl(PR_SET_TIMERSLACK, 1UL);
}

void Sleep(unsigned milliseconds)
{
    currentPause()(milliseconds);
}

PauseFunction setPause(PauseFunction pause)
{
    return std::exchange(currentPause(), std::move(pause));
}
