// SPDX-FileCopyrightText: 2026 The Skyballer developers
// SPDX-License-Identifier: MIT
// The system clock, read once to seed the random generator.
#pragma once

#include <cstdint>
#include <functional>

// Milliseconds since midnight by the system clock in UTC: 0 to 86,399,999.
std::uint32_t utcMillisecondsOfDay();

// Replaces what utcMillisecondsOfDay reads (tests); returns the one in force
// before.
using ClockFunction = std::function<std::uint32_t()>;
ClockFunction setClock(ClockFunction clock);
