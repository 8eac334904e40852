#pragma once
// "发送短信" and "呼叫": the terminal sends a short message to, or places a call to, the number
// typed into ECalledID on the PC.
#include <string_view>

#include "programming/terminal_context.h"

namespace tq {

enum class Outgoing { ShortMessage, Call };

// BMess and BCall share one click: "BCall" places a call, the other sends the short message.
Outgoing outgoingFor(std::string_view button);

// Opens the port, sends the message command and the called number (for a short message then
// the text of MShortMess) and closes the port on every path, before the closing message box.
// True when the terminal took it; otherwise the reason has been shown.
[[nodiscard]] bool sendOutgoing(TerminalContext& ctx, Outgoing what);

}  // namespace tq
