#include "page_waits.h"

#include <emscripten.h>

#include <chrono>

EM_ASYNC_JS(void, tqHostSleep, (int ms), { await Module.host.sleep(ms); });
EM_ASYNC_JS(void, tqHostTurn, (), { await Module.host.turn(); });

namespace tq::web {

void pageSleepMs(int ms) { tqHostSleep(ms); }

void pageTurn() {
    // A transfer asks for a turn after every frame, and most of its reads give the page one
    // anyway while they wait: half a frame of the screen between turns keeps the notice moving
    // without a turn's cost on every frame of the line.
    using Clock = std::chrono::steady_clock;
    constexpr auto kAtMostEvery = std::chrono::milliseconds(8);
    static Clock::time_point last;
    if (Clock::now() - last < kAtMostEvery) return;
    tqHostTurn();
    last = Clock::now();
}

}  // namespace tq::web
