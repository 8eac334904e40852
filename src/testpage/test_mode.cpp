/*
 * Decides when the test page may talk to the terminal and puts the terminal into test mode.
 * testModeActive needs the unlock, an open port, the test page shown and no bulk update.
 * TSTestEnter asks for the password on first use, resets the mode controls, then calls
 * EnterTestMode, which sends "TEST\r" and needs 'T' back.
 */
#include "testpage/test_mode.h"

#include "link/exchange.h"
#include "settings/password.h"
#include "testpage/test_commands.h"

namespace tq {
namespace {

constexpr int kReEnterTimer = 4;
constexpr std::string_view kEnterTest = "TEST\r";
constexpr char kEnterTestAck = 'T';

// Back to analog, emphasis off and bit-error display off, none of which reaches the terminal.
void resetModeControls(TerminalContext& ctx) {
    // Both scopes last until the function returns, so all three changes fall inside them.
    BulkUpdate quiet(ctx.state);
    EditStep noEdit(ctx.model, EditStep::Rules::Unrecorded);
    ctx.model.setChecked("RB_ANA", true);
    ctx.model.setChecked("CB_EM", false);
    ctx.model.setChecked("CB_BER", false);
}

}  // namespace

bool testPortOpen(const TerminalContext& ctx) { return ctx.link.isOpen(); }

bool testModeActive(const TerminalContext& ctx) {
    return ctx.state.testUnlocked && ctx.link.isOpen() && ctx.shell.activePage() == Page::Test &&
           !ctx.state.bulkUpdate;
}

bool TSTestEnter(TerminalContext& ctx) {
    if (!ctx.state.testUnlocked) {
        if (!askTestPassword(ctx.shell, ctx.state)) return false;
        ctx.shell.setTestTabVisible(true);  // also opens B_DHZK and B_About
        ctx.shell.setActivePage(Page::Test);
    }
    resetModeControls(ctx);
    return EnterTestMode(ctx);
}

bool EnterTestMode(TerminalContext& ctx) {
    ctx.shell.setTimerRunning(kReEnterTimer, false);
    if (!ctx.link.OpenCommPort(ctx.shell, ctx.port)) return false;
    SendCommand(ctx.link, kEnterTest);
    if (!ExpectAck(ctx.link, kEnterTestAck)) {
        ctx.shell.message(Icon::Error, kErrorCaption, "无应答错误");
        // Without the 'T' the port is closed again, so testPortOpen reads false afterwards.
        ctx.link.CloseCommPort();
        return false;
    }
    (void)runTestCommand(ctx, "Bch");  // refused, with its message, unless the page is active
    ctx.shell.focusControl("Estep");
    return true;
}

void reenterTestMode(TerminalContext& ctx) {
    // While a job holds the port Timer4 is left running, so a later tick can try again.
    if (ctx.state.terminalBusy) return;
    ctx.shell.setTimerRunning(kReEnterTimer, false);
    if (ctx.shell.activePage() == Page::Test) (void)TSTestEnter(ctx);
}

}  // namespace tq
