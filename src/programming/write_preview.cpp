#include "programming/write_preview.h"

#include "programming/read_terminal.h"
#include "settings/settings_model.h"

namespace tq {

bool readMemory(TerminalContext& ctx, TerminalMemory& memory) {
    SettingsModel scratch;  // the read's decoding lands here, not in the window
    TerminalContext reading{scratch, ctx.state, ctx.shell, ctx.link, ctx.port, ctx.clock, {}};
    return readTerminal(reading, &memory);
}

bool previewWrite(TerminalContext& ctx, std::vector<SettingDifference>& changes) {
    TerminalMemory memory{};
    if (!readMemory(ctx, memory)) return false;
    const bool calibration = ctx.state.testUnlocked && ctx.shell.activePage() == Page::Test;
    changes = compareSides({.memory = &memory}, {.settings = &ctx.model, .testPage = calibration});
    return true;
}

}  // namespace tq
