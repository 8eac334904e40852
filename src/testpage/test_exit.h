#pragma once
// Leaving the terminal's test mode: on every change to a page other than the test page, at the
// program's exit and before a picture or font download.
#include <string_view>

#include "programming/terminal_context.h"

namespace tq {

// The bytes that take a terminal out of its test mode: "QQ" 0x91, 30 ms, "Q" 0x91, 30 ms.
inline constexpr std::string_view kLeaveTestParts[] = {"QQ\x91", "Q\x91"};
inline constexpr int kLeaveTestPauseMs = 30;
void SendLeaveTest(SerialLink& link);

// Stops Timer2, Timer3 and Timer4, sends the leave sequence (opening the port for it when
// none is open) and closes the port. Leaving is best effort: a port that cannot be opened is
// passed over without a message, so that moving between pages with no terminal attached, or
// quitting, never brings up a serial error box.
void TSTestExit(TerminalContext& ctx);

}  // namespace tq
