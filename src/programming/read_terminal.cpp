#include "programming/read_terminal.h"

#include "image/sector0_codec.h"
#include "link/handshake.h"
#include "link/sector_commands.h"
#include "programming/progress.h"
#include "programming/record_transfer.h"
#include "programming/transfer_scope.h"
#include "settings/settings_copy.h"
#include "settings/settings_model.h"

namespace tq {
namespace {

constexpr int kProgressSector0 = 12;

enum class ReadEnd {
    Done,
    Failed,          // before the settings came: nothing to show
    FailedMidway,    // a record sector failed: the settings and the sectors before it stand
    Cancelled,       // by the person: nothing changes
};

// Everything up to the closed port and notice, decoded into ctx.model (a copy of the window's
// settings).
ReadEnd readAllSectors(TerminalContext& ctx, TerminalMemory* raw) {
    TransferScope scope(ctx.shell, ctx.link);
    scope.failsAs("读取数据失败");
    if (!Handshake(ctx.shell, ctx.link, ctx.port, Transfer::Read)) return ReadEnd::Failed;
    scope.noticeShown();
    Progress progress(ctx.shell);
    if (scope.cancelled()) return ReadEnd::Cancelled;

    ParamImage sector0{};
    if (!ReadSector(ctx.shell, ctx.link, 0, sector0)) return ReadEnd::Failed;
    if (raw) (*raw)[0] = sector0;
    progress.add(kProgressSector0);
    StatusCopy status;  // unused later: a write takes the bits from the terminal it writes
    decodeSector0(sector0, ctx.model, status);

    if (!ReadPhoneBook(ctx, progress, raw)) return scope.cancelled() ? ReadEnd::Cancelled : ReadEnd::FailedMidway;
    ctx.link.CloseCommPort();
    progress.set(100);
    scope.outcomeShown();
    return ReadEnd::Done;
}

}  // namespace

bool readTerminal(TerminalContext& ctx, TerminalMemory* raw) {
    TerminalMemory kept;
    if (!raw && ctx.hooks.memoryRead) raw = &kept;
    ReadEnd end = ReadEnd::Failed;
    {
        // The window repaints meanwhile: timer ticks that would talk to the terminal skip, and
        // the test page's change rules stay quiet while the settings fill, on every way out.
        TerminalBusy busy(ctx.state);
        BulkUpdate bulk(ctx.state);
        // The read lands in a copy, so that a read the person cancels changes nothing.
        SettingsModel read;
        copySettings(ctx.model, read);
        TerminalContext reading{read, ctx.state, ctx.shell, ctx.link, ctx.port, ctx.clock, {}};
        end = readAllSectors(reading, raw);
        if (end == ReadEnd::Done || end == ReadEnd::FailedMidway) {
            // One undo step, even when the read failed half-way and shows what it had decoded.
            EditStep step(ctx.model, EditStep::Rules::Quiet);
            copySettings(read, ctx.model);
        }
    }
    if (end != ReadEnd::Done) return false;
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
