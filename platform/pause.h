// SPDX-FileCopyrightText: 2026 The Skyballer developers
// SPDX-License-Identifier: MIT
// A pause of the user-interface thread, replaceable so that tests of a
// flight do not sleep.
#pragma once

#include <functional>

// Blocks for the given number of milliseconds; events wait meanwhile.
void Sleep(unsigned milliseconds);

// Makes the pauses end on time: the kernel's default timer slack lets each
// sleep run up to 50 us late, half a percent of a flight step.
void tightenPauses();

// Replaces what Sleep does; returns the one in force before.
using PauseFunction = std::function<void(unsigned milliseconds)>;
PauseFunction setPause(PauseFunction pause);
