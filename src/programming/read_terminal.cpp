#include "programming/read_terminal.h"

#include "image/sector0_codec.h"
#include "link/handshake.h"
#include "link/sector_commands.h"
#include "programming/progress.h"
#include "programming/record_transfer.h"
#include "programming/transfer_scope.h"
#include "settings/settings_model.h"

namespace tq {
namespace {

constexpr int kProgressSector0 = 12;

// Everything up to the closed port and notice. The test page's change rules stay quiet while
// the settings fill, and come back on every way out, a failed read included.
bool readAllSectors(TerminalContext& ctx, TerminalMemory* raw) {
    BulkUpdate bulk(ctx.state);
    TransferScope scope(ctx.shell, ctx.link);
    if (!Handshake(ctx.shell, ctx.link, ctx.port, Transfer::Read)) return false;
    scope.noticeShown();
    Progress progress(ctx.shell);

    ParamImage sector0{};
    if (!ReadSector(ctx.shell, ctx.link, 0, sector0)) return false;
    if (raw) (*raw)[0] = sector0;
    progress.add(kProgressSector0);
    StatusCopy status;  // unused later: a write takes the bits from the terminal it writes
    decodeSector0(sector0, ctx.model, status);

    if (!ReadPhoneBook(ctx, progress, raw)) return false;
    ctx.link.CloseCommPort();
    progress.set(100);
    return true;
}

}  // namespace

bool readTerminal(TerminalContext& ctx, TerminalMemory* raw) {
    TerminalMemory kept;
    if (!raw && ctx.hooks.memoryRead) raw = &kept;
    {
        // One undo step, even when the read fails half-way and leaves what it had decoded.
        EditStep step(ctx.model, EditStep::Rules::Quiet);
        if (!readAllSectors(ctx, raw)) return false;
    }
    ctx.model.markSaved({});  // the settings are now the terminal's, no file's
    ctx.shell.setStatus(2, "读取数据完成");
    if (ctx.hooks.memoryRead) ctx.hooks.memoryRead(*raw);
    // With the flag down, so that the test page may talk to the terminal again.
    if (ctx.shell.activePage() == Page::Test && ctx.hooks.readEndedOnTestPage)
        ctx.hooks.readEndedOnTestPage();
    return true;
}

bool readMemory(TerminalContext& ctx, TerminalMemory& memory) {
    SettingsModel scratch;  // the read's decoding lands here, not in the window
    TerminalContext reading{scratch, ctx.state, ctx.shell, ctx.link, ctx.port, ctx.clock, {}};
    return readTerminal(reading, &memory);
}

}  // namespace tq
