#pragma once
// Entering the terminal's test mode from the production-test page, and the condition every
// test-page command checks before it talks to the terminal.
#include "programming/terminal_context.h"

namespace tq {

// What a refused test-page command shows ("the test state has not been entered").
inline constexpr std::string_view kNotInTestState = "未进入调试状态!";

// The test page is unlocked and active, the port is open and no bulk update is running.
bool testModeActive(const TerminalContext& ctx);
// The weaker check of some buttons: only that the port is open.
bool testPortOpen(const TerminalContext& ctx);

// Asks for the password while the page is locked (the first unlock shows the tab, makes it the
// active page and opens B_DHZK and B_About), resets the mode controls without a word to the
// terminal, then runs EnterTestMode. True when the terminal acknowledged its test mode.
bool TSTestEnter(TerminalContext& ctx);

// Timer4 off, port open, "TEST\r" and its 'T'; then the test frequencies (Bch) and the focus
// on Estep, with the port left open. Without the 'T': "无应答错误" and the port closed.
bool EnterTestMode(TerminalContext& ctx);

// Timer4's tick, 5 s after a write that ended on the test page: once, and only if the test
// page is still the active one. A job that holds the port keeps it waiting for the next tick.
void reenterTestMode(TerminalContext& ctx);

}  // namespace tq
