/*
 * Sends the leave sequence after purging pending input, stopping the test page's timers before and
 * closing the port after.
 */
#include "testpage/test_exit.h"

namespace tq {
namespace {

constexpr int kStoppedTimers[] = {2, 3, 4};

}  // namespace

void SendLeaveTest(SerialLink& link) {
    link.PurgeReceive();
    for (std::string_view part : kLeaveTestParts) {
        link.WriteBytes(part);
        link.WaitMs(kLeaveTestPauseMs);
    }
}

void TSTestExit(TerminalContext& ctx) {
    for (int timer : kStoppedTimers) ctx.shell.setTimerRunning(timer, false);
    // An already open port is reused; a failed quiet open ends without sending or closing.
    if (!ctx.link.isOpen() && ctx.link.openQuietly(ctx.port) != OpenError::None) return;
    SendLeaveTest(ctx.link);
    ctx.link.CloseCommPort();
}

}  // namespace tq
