#include "programming/write_preview.h"

#include "programming/read_terminal.h"

namespace tq {

bool previewWrite(TerminalContext& ctx, std::vector<SettingDifference>& changes) {
    TerminalMemory memory{};
    if (!readMemory(ctx, memory)) return false;
    const bool calibration = ctx.state.testUnlocked && ctx.shell.activePage() == Page::Test;
    changes = compareSides({.memory = &memory}, {.settings = &ctx.model, .testPage = calibration});
    return true;
}

}  // namespace tq
