#include "testpage/test_exit.h"

namespace tq {
namespace {

using namespace std::string_view_literals;

constexpr std::string_view kLeaveFirst = "QQ\x91"sv;
constexpr std::string_view kLeaveSecond = "Q\x91"sv;
constexpr int kLeavePauseMs = 30;
constexpr int kStoppedTimers[] = {2, 3, 4};

}  // namespace

void SendLeaveTest(SerialLink& link) {
    link.PurgeReceive();
    link.WriteBytes(kLeaveFirst);
    link.WaitMs(kLeavePauseMs);
    link.WriteBytes(kLeaveSecond);
    link.WaitMs(kLeavePauseMs);
}

void TSTestExit(TerminalContext& ctx) {
    for (int timer : kStoppedTimers) ctx.shell.setTimerRunning(timer, false);
    if (!ctx.link.isOpen() && ctx.link.openQuietly(ctx.port) != OpenError::None) return;
    SendLeaveTest(ctx.link);
    ctx.link.CloseCommPort();
}

}  // namespace tq
