#pragma once
// The core's waits in the page, through the page's own timer (site/waits.js) rather than
// emscripten_sleep's setTimeout: the browser stretches chained timeouts to 4 ms or more, and to
// a second in a tab in the background, which would slow every frame of a transfer.
namespace tq::web {

// At least about ms milliseconds; the page goes on meanwhile.
void pageSleepMs(int ms);
// A turn of the page's event loop, unless the page had one a moment ago (a job's read that
// waited): what is waiting runs, the page may paint.
void pageTurn();

}  // namespace tq::web
