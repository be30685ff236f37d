// SPDX-FileCopyrightText: 2026 The Skyballer developers
// SPDX-License-Identifier: MIT
// A shell's flight: launch speeds, the fixed-point vertical motion and the
// step loop that reads the battlefield under the shell.
#include "game/shot_flight.h"

#include <algorithm>
#include <cassert>
#include <cmath>

namespace {

constexpr long double Pi = 3.14159265358979323846264338327950288L;

// The angle in radians, formed at extended precision as (angle x pi) x (1/180).
long double radians(int angle)
{
    return (static_cast<long double>(angle) * Pi) * (1.0L / 180.0L);
}

// Rounds numerator / denominator (denominator > 0) to the nearest integer,
// ties to even, as every fixed-point operation does.
Fixed quotientToEven(Fixed numerator, Fixed denominator)
{
    Fixed quotient = numerator / denominator;
    Fixed remainder = numerator % denominator;
    if (remainder < 0) {
        --quotient;
        remainder += denominator;
    }
    if (2 * remainder > denominator || (2 * remainder == denominator && quotient % 2 != 0))
        ++quotient;
    return quotient;
}

// The fastest launch the controls give is 120 pixels per second either way.
// Anything beyond, or no number at all, can only come from a caller's error;
// clamped to it, the flight stays as short and its numbers as small as a legal one.
double clampLaunchSpeed(double speed)
{
    return std::isnan(speed) ? 0.0 : std::clamp(speed, -120.0, 120.0);
}

} // namespace

double horizontalSpeed(int speed, int angle)
{
    return static_cast<double>(std::cos(radians(angle)) * speed);
}

double verticalSpeed(int speed, int angle)
{
    return static_cast<double>(std::sin(radians(angle)) * speed);
}

LaunchSpeeds launchSpeeds(int shooter, int speed, int angle)
{
    const double speedX = horizontalSpeed(speed, angle);
    return {shooter == 2 ? -speedX : speedX, verticalSpeed(speed, angle)};
}

Fixed gravityCount(Fixed flightTime)
{
    const Fixed gravityTimesT = quotientToEven(Gravity * flightTime, FixedOne);
    const Fixed timesTAgain = quotientToEven(gravityTimesT * flightTime, FixedOne);
    return quotientToEven(timesTAgain, 2);
}

Fixed speedCount(double speedY, Fixed flightTime)
{
    return std::llrint(static_cast<long double>(speedY) * static_cast<long double>(flightTime));
}

Fixed shellYCount(double speedY, Fixed flightTime)
{
    return gravityCount(flightTime) - speedCount(speedY, flightTime);
}

std::int16_t countToPixels(Fixed count)
{
    return static_cast<std::int16_t>(quotientToEven(count, FixedOne));
}

double moveShellX(double shellX, double speedX)
{
    return static_cast<double>(static_cast<long double>(shellX) + static_cast<long double>(speedX) / 4);
}

double pushByWind(double speedX, std::int8_t wind)
{
    return static_cast<double>(static_cast<long double>(speedX) + static_cast<long double>(wind) * 0.25L);
}

FlightEnd flyShell(Surface& surface, const TPlayerInfo& shooter, double speedX, double speedY, std::int8_t wind,
                   std::uint16_t fieldHeight, const std::function<void(const FlightStep&)>& afterStep)
{
    assert(wind >= -5 && wind <= 5);
    speedX = clampLaunchSpeed(speedX);
    speedY = clampLaunchSpeed(speedY);
    Fixed FlightTime = 0;
    double ShellX = 0;
    FlightEnd end{NoHit, 0, 0};
    for (int step = 0;; ++step) {
        // The bottom test is exact, on the unrounded fixed-point position.
        const Fixed ShellY = shellYCount(speedY, FlightTime);
        if (shooter.Y * FixedOne + ShellY >= fieldHeight * FixedOne)
            break;
        if (end.HitCode != NoHit)
            break;
        ShellX = FlightTime == 0 ? 0 : moveShellX(ShellX, speedX);
        end.OffsetX = static_cast<std::int16_t>(std::lrint(ShellX));
        end.OffsetY = countToPixels(ShellY);
        const int x = shooter.X + end.OffsetX;
        const int y = shooter.Y + end.OffsetY;
        end.HitCode = hitCodeOf(surface.pixel(x, y));
        if (y >= 1)
            surface.ellipse(x - 1, y - 1, x + 1, y + 1);
        FlightTime += TimeStep;
        speedX = pushByWind(speedX, wind);
        if (afterStep)
            afterStep({step, end.OffsetX, end.OffsetY});
    }
    return end;
}
