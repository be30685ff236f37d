// A pause of the user-interface thread, replaceable so that tests of a
// flight do not sleep.
#pragma once

#include <functional>

// Blocks for the given number of milliseconds; events wait meanwhile.
void Sleep(unsigned milliseconds);

// Replaces what Sleep does; returns the one in force before.
using PauseFunction = std::function<void(unsigned milliseconds)>;
PauseFunction setPause(PauseFunction pause);
