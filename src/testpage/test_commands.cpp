/*
 * Drives the test page's transmit, receive, frequency and mode commands from one table, kCommands,
 * with one entry per control. An entry names its trigger, its guard (open port or full test mode),
 * how a refusal shows, the status texts around the send, and either fixed text or a builder that
 * reads the settings. runTestCommand applies an entry in a fixed order: call-test timers, guard,
 * first status, bytes, wait, second status. stepTestFrequencies moves both frequency edits and
 * then runs the Bch entry to send them.
 */
#include "testpage/test_commands.h"

#include <algorithm>
#include <cstdio>

#include "testpage/test_mode.h"
#include "testpage/test_send.h"
#include "text/leading_int.h"

namespace tq {
namespace {

enum class Guard { PortOpen, TestMode };
enum class Refusal { Box, Silent };

using MakeCommand = std::string (*)(const SettingsModel&);

struct TestCommand {
    std::string_view control;
    Trigger trigger;
    Guard guard;
    Refusal refusal;
    std::string_view text;      // sent as it stands, unless `make` builds it
    std::string_view statusBefore;
    std::string_view statusAfter;
    Send send = Send::Plain;
    MakeCommand make = nullptr;
    int waitMs = 0;             // after sending, before the status text
    bool stopsCallTest = false; // before the guard: Timer2 off, the banner's Timer1 on

    // Each modifier returns a changed copy, so a row is built in one constant expression, as in
    // testButton(...).purged().made(...).waits(200).
    constexpr TestCommand purged() const { auto c = *this; c.send = Send::Purged; return c; }
    constexpr TestCommand made(MakeCommand fn) const { auto c = *this; c.make = fn; return c; }
    constexpr TestCommand waits(int ms) const { auto c = *this; c.waitMs = ms; return c; }
    constexpr TestCommand stopping() const { auto c = *this; c.stopsCallTest = true; return c; }
};

// A button that needs only the open port, and one that needs test mode; both say why not.
constexpr TestCommand portButton(std::string_view c, std::string_view text, std::string_view status) {
    // statusBefore stays empty, so a button's status text shows only after its bytes are sent.
    return {c, Trigger::Click, Guard::PortOpen, Refusal::Box, text, {}, status};
}
constexpr TestCommand testButton(std::string_view c, std::string_view text, std::string_view status) {
    return {c, Trigger::Click, Guard::TestMode, Refusal::Box, text, {}, status};
}
// A mode control: its status text shows before the command; outside test mode it is silent.
constexpr TestCommand modeControl(std::string_view c, Trigger t, std::string_view text,
                                  std::string_view before, std::string_view after = {}) {
    // Silent refusal means a mode control changed outside test mode shows no message box.
    return {c, t, Guard::TestMode, Refusal::Silent, text, before, after};
}

// Frequencies as whole 100 Hz units in six hex digits (an empty edit counts as 0).
unsigned frequencyUnits(const SettingsModel& model, std::string_view name) {
    // Text that leadingInt reads as negative becomes 0 and anything above 0xFFFFFF is held at six
    // hex digits; "4500000" gives 0x44AA20.
    return static_cast<unsigned>(std::clamp(leadingInt(model.text(name).bytes()), 0, 0xFFFFFF));
}

std::string frequencyPair(const SettingsModel& model) {
    char text[24];
    // Transmit first, then receive: both edits at 4500000 give "FRE44AA2044AA20\r".
    std::snprintf(text, sizeof text, "FRE%06X%06X\r", frequencyUnits(model, "Etxfreq0"),
                  frequencyUnits(model, "Erxfreq0"));
    return text;
}

std::string emphasis(const SettingsModel& model) { return model.checked("CB_EM") ? "EM1\r" : "EM0\r"; }

// The table's order is the order testCommandButtons returns; find takes the first row with a
// matching control.
constexpr TestCommand kCommands[] = {
    portButton("B_TXMD", "TXMD\r", "信令发射"),
    portButton("B_TXAD", "TXAD\r", "语音发射"),
    portButton("B_CTCSS", "TXCTC\r", "亚音频发射"),
    portButton("B_RXAD", "RXAD\r", "语音接收"),
    portButton("B_TCLOSE", "MUTE\r", "关闭测试").stopping(),
    portButton("B_DTMF", "TXDD\r", "DTMF测试"),
    testButton("B_TALK", "TALK\r", "双工测试"),
    testButton("Bch", {}, "切换频率").purged().made(&frequencyPair).waits(200),
    modeControl("RB_DIGIT", Trigger::TurnedOn, "MODED\r", "数字模式"),
    modeControl("RB_ANA", Trigger::TurnedOn, "MODEA\r", "模拟模式"),
    modeControl("CB_EM", Trigger::Changed, {}, "设置加重", "加重设置").made(&emphasis),
};

const TestCommand* find(std::string_view control) {
    for (const TestCommand& c : kCommands)
        if (c.control == control) return &c;
    return nullptr;
}

std::string commandText(const TestCommand& c, const SettingsModel& model) {
    return c.make ? c.make(model) : std::string(c.text);
}

// Limits of the receive frequency for stepTestFrequencies, in the edits' own units.
constexpr long kHighestRx = 8999999;
constexpr long kLowestRx = 25000;  // exclusive

}  // namespace

CommandOutcome runTestCommand(TerminalContext& ctx, std::string_view control) {
    const TestCommand* c = find(control);
    if (!c) return CommandOutcome::Unknown;
    // The timers change before the guard, so even a refused B_TCLOSE stops Timer2 and starts
    // Timer1.
    if (c->stopsCallTest) {
        ctx.shell.setTimerRunning(2, false);
        ctx.shell.setTimerRunning(1, true);
    }
    if (!(c->guard == Guard::PortOpen ? testPortOpen(ctx) : testModeActive(ctx))) {
        if (c->refusal == Refusal::Box) ctx.shell.message(Icon::Error, kErrorCaption, kNotInTestState);
        return CommandOutcome::Refused;
    }
    // A row with no statusBefore shows nothing before sending, and one with no statusAfter leaves
    // the earlier text in place.
    if (!c->statusBefore.empty()) ctx.shell.setStatus(2, c->statusBefore);
    const std::string command = commandText(*c, ctx.model);
    const bool written = sendTestCommand(ctx.link, c->send, command);
    // Every row but Bch waits 0 ms; Bch waits 200 ms, and the wait happens even when the write
    // fell short.
    ctx.link.WaitMs(c->waitMs);
    if (!c->statusAfter.empty()) ctx.shell.setStatus(2, c->statusAfter);
    // NotWritten comes back after the status texts have already been shown.
    return written ? CommandOutcome::Sent : CommandOutcome::NotWritten;
}

Trigger testCommandTrigger(std::string_view control) {
    const TestCommand* c = find(control);
    return c ? c->trigger : Trigger::Click;
}

std::vector<std::string_view> testCommandButtons() {
    std::vector<std::string_view> out;
    for (const TestCommand& c : kCommands)
        if (c.trigger == Trigger::Click) out.push_back(c.control);
    return out;
}

std::string testCommandText(const SettingsModel& model, std::string_view control) {
    const TestCommand* c = find(control);
    return c ? commandText(*c, model) : std::string();
}

bool stepTestFrequencies(TerminalContext& ctx, Step direction) {
    const long rx = leadingInt(ctx.model.text("Erxfreq0").bytes());
    const long tx = leadingInt(ctx.model.text("Etxfreq0").bytes());
    // The step is ten times Estep: Estep 125 moves both frequencies by 1250.
    const long step = 10L * leadingInt(ctx.model.text("Estep").bytes());
    if (direction == Step::Up && rx + step > kHighestRx) return false;
    // Going down needs the new receive frequency above 25000 and a step smaller than both current
    // frequencies; rx 30000 with step 5000 fails, since 25000 is not above the limit.
    if (direction == Step::Down && !(rx - step > kLowestRx && step < tx && step < rx)) return false;
    const long by = direction == Step::Up ? step : -step;
    ctx.model.setText("Erxfreq0", GbkText(std::to_string(rx + by)));
    ctx.model.setText("Etxfreq0", GbkText(std::to_string(tx + by)));
    (void)runTestCommand(ctx, "Bch");
    return true;
}

}  // namespace tq
