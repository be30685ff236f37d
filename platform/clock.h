// The system clock, read once to seed the random generator.
#pragma once

#include <cstdint>

// Milliseconds since midnight by the system clock in UTC: 0 to 86,399,999.
std::uint32_t utcMillisecondsOfDay();
