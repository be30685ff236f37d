#include "platform/clock.h"

#include <chrono>

std::uint32_t utcMillisecondsOfDay()
{
    using namespace std::chrono;
    const auto now = time_point_cast<milliseconds>(system_clock::now());
    return static_cast<std::uint32_t>((now - floor<days>(now)).count());
}
