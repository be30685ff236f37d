#include "platform/pause.h"

#include <chrono>
#include <thread>
#include <utility>

#include <sys/prctl.h>

namespace {

PauseFunction& currentPause()
{
    static PauseFunction pause = [](unsigned milliseconds) {
        std::this_thread::sleep_for(std::chrono::milliseconds(milliseconds));
    };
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
