// SPDX-FileCopyrightText: 2026 The Skyballer developers
// SPDX-License-Identifier: MIT
// The clock that seeds the generator: the millisecond of the day in UTC,
// replaceable by tests.
#include "platform/clock.h"

#include <chrono>
#include <utility>

namespace {

ClockFunction& currentClock()
{
    static ClockFunction clock = [] {
        using namespace std::chrono;
        const auto now = time_point_cast<milliseconds>(system_clock::now());
        return static_cast<std::uint32_t>((now - floor<days>(now)).count());
    };
    return clock;
}

} // namespace

std::uint32_t utcMillisecondsOfDay()
{
    return currentClock()();
}

ClockFunction setClock(ClockFunction clock)
{
    return std::exchange(currentClock(), std::move(clock));
}
