/*
 * Reads the whole terminal memory, then compares it as the before side with ctx.model as a write
 * would store it.
 */
#include "programming/write_preview.h"

#include "programming/read_terminal.h"
#include "programming/write_terminal.h"

namespace tq {

bool previewWrite(TerminalContext& ctx, std::vector<SettingDifference>& changes) {
    TerminalMemory memory{};
    if (!readMemory(ctx, memory)) return false;
    changes = compareSides({.memory = &memory}, {.settings = &ctx.model, .testPage = writesCalibration(ctx)});
    return true;
}

}  // namespace tq
