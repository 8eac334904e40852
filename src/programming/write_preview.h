#pragma once
// Looking before writing: what a write of the settings would change in the terminal's memory.
#include <vector>

#include "programming/settings_diff.h"
#include "programming/terminal_context.h"

namespace tq {

// Reads the terminal and tells what writing ctx.model into it would change, setting by
// setting, with the write's own rule for the calibration values. Sends no write command.
[[nodiscard]] bool previewWrite(TerminalContext& ctx, std::vector<SettingDifference>& changes);

}  // namespace tq
