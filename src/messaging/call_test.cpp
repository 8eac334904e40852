/*
 * Runs the production-test call cycle on the port that is already open. startCallTest swaps the
 * banner timer for the call-test timer. Each tick then alternates between placing a call to
 * ECalledID and hanging up, and shows the step in status panel 0.
 */
#include "messaging/call_test.h"

#include "messaging/message_exchange.h"

namespace tq {
namespace {

using namespace std::string_view_literals;

constexpr std::string_view kPreamble = "Q\x91Q\x91"sv;  // written as it is, nothing purged
constexpr std::string_view kCalling = "呼叫";
constexpr std::string_view kHangingUp = "挂机";
constexpr int kBannerTimer = 1;
constexpr int kCallTestTimer = 2;

}  // namespace

void startCallTest(Shell& shell) {
    shell.setTimerRunning(kBannerTimer, false);
    shell.setTimerRunning(kCallTestTimer, true);
}

void callTestTick(TerminalContext& ctx) {
    // A skipped tick leaves the phase as it was, so the next tick does the same step.
    if (ctx.state.terminalBusy) return;
    ctx.state.callTestPhase = !ctx.state.callTestPhase;
    // The phase flips first, so a clear phase before the tick becomes set and means hang up.
    const bool calling = !ctx.state.callTestPhase;
    ctx.shell.setStatus(0, calling ? kCalling : kHangingUp);

    ctx.link.WriteBytes(kPreamble);
    const Dialling dialled =
        sendCalledNumber(ctx.link, ctx.model.text("ECalledID"), calling ? kPlaceCall : kHangUp);
    if (dialled != Dialling::Ok) {
        ctx.shell.setStatus(0, diallingFailure(dialled));
        return;
    }
    if (calling) ctx.shell.setStatus(0, kCalling);
}

}  // namespace tq
