#pragma once
// "&U软件更新": a new program for the terminal's DSP, sent in acknowledged 68-byte cells.
#include <string>

#include "programming/terminal_context.h"

namespace tq {

// The click: the person picks a program file (*.bin) whose path holds "DSP", and it is sent.
// True when the terminal took the whole program. A cancelled dialog answers false and shows
// nothing; every other outcome has been shown.
[[nodiscard]] bool updateDspClicked(TerminalContext& ctx);

// The transfer of one program file. The file, the notice and the port are closed on every
// way out, and the notice's bar is back at 0.
[[nodiscard]] bool UpdateDspProg(TerminalContext& ctx, const std::string& path);

}  // namespace tq
