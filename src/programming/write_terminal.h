#pragma once
// "&W写入数据": the window's settings and phone book into the terminal.
#include "programming/terminal_context.h"
#include "programming/terminal_memory.h"

namespace tq {

// Reads sector 0 from the terminal, overwrites every field a setting covers (the calibration
// fields only from the unlocked, active test page), writes it back, then the phone book, then
// "FLUSH\r". True when all of it was stored; on failure the reason has been shown and the
// notice and the port are closed. sent, when given, receives each sector as it was sent.
[[nodiscard]] bool writeTerminal(TerminalContext& ctx, SentSectors* sent = nullptr);

// Whether a write now takes the calibration fields too: the test page unlocked and in front.
bool writesCalibration(const TerminalContext& ctx);

}  // namespace tq
