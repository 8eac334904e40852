#pragma once
// Looking before writing: the terminal's memory as a read delivers it, kept apart from the
// window's settings, and what a write of the settings would change in it.
#include <vector>

#include "programming/settings_diff.h"
#include "programming/terminal_context.h"
#include "programming/terminal_memory.h"

namespace tq {

// Reads the terminal as the read button does (same commands, notice and messages), into
// memory only: ctx.model is left as it is. False when the read failed (its message shown).
[[nodiscard]] bool readMemory(TerminalContext& ctx, TerminalMemory& memory);

// Reads the terminal and tells what writing ctx.model into it would change, setting by
// setting, with the write's own rule for the calibration values. Sends no write command.
[[nodiscard]] bool previewWrite(TerminalContext& ctx, std::vector<SettingDifference>& changes);

}  // namespace tq
