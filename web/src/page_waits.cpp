#include "page_waits.h"

#include <emscripten.h>

EM_ASYNC_JS(void, tqHostSleep, (int ms), { await Module.host.sleep(ms); });
EM_ASYNC_JS(void, tqHostTurn, (), { await Module.host.turn(); });
EM_JS(int, tqHostNeedsTurn, (), { return Module.host.needsTurn() ? 1 : 0; });

namespace tq::web {

void pageSleepMs(int ms) { tqHostSleep(ms); }

// A transfer asks for a turn after every frame, but its reads mostly give the page one while
// they wait for the answer: a turn of its own only when the page has had none for a while.
void pageTurn() {
    if (tqHostNeedsTurn()) tqHostTurn();
}

}  // namespace tq::web
