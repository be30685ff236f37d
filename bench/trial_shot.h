// A shot tried on a scratch copy of the window's picture, so that aiming
// leaves the battle itself untouched.
#pragma once

#include "game/battlefield.h"
#include "game/shot_flight.h"

#include <cstdint>

// Flies the shot as the fire button would; `steps` counts its steps.
inline FlightEnd trialShot(const Surface& picture, Surface& scratch, int shooter, int speed, int angle,
                           std::int8_t wind, std::uint16_t fieldHeight, int& steps)
{
    scratch = picture;
    // Or the copy would report its dots to the window's picture.
    scratch.setChangedHook({});
    scratch.setPenColor(Players[shooter].TrailColor);
    double speedX = horizontalSpeed(speed, angle);
    if (shooter == 2)
        speedX = -speedX;
    return flyShell(scratch, Players[shooter], speedX, verticalSpeed(speed, angle), wind, fieldHeight,
                    [&](const FlightStep&) { ++steps; });
}
