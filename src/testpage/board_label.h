#pragma once
// "写入" B_WLABEL: the board label EUserLabel into the terminal.
#include <optional>
#include <string>

#include "programming/terminal_context.h"

namespace tq {

// Refusal of a label the terminal's ten bytes cannot hold as written (a double-byte character
// would be cut, or shown as something else).
inline constexpr std::string_view kLabelNotAscii = "机芯标签只能包含ASCII字符";

// "LA" + the first 10 bytes of the label (zero-padded) in upper-case hex + "\r"; nullopt when
// the label holds a byte outside ASCII.
std::optional<std::string> boardLabelCommand(const GbkText& label);

// Needs only the open port ("未进入调试状态!" otherwise). A label outside ASCII is refused
// before anything is sent. The terminal's '0' shows "写入成功", anything else "写入失败".
[[nodiscard]] bool writeBoardLabel(TerminalContext& ctx);

}  // namespace tq
