/*
 * Writes the window's settings into the terminal. After the write handshake it reads sector 0,
 * lets the backup hook see it and encodes the settings over it. It then writes sector 0 and the
 * phone book and sends the flush. Each sector sent is also recorded in sent, when given, for a
 * later read-back check. Every failure after the handshake goes through failed, which closes the
 * notice before its message.
 */
#include "programming/write_terminal.h"

#include "link/handshake.h"
#include "link/sector_commands.h"
#include "programming/progress.h"
#include "programming/record_transfer.h"
#include "programming/terminal_view.h"
#include "programming/transfer_scope.h"

namespace tq {
namespace {

constexpr int kReEnterTimer = 4;  // brings the terminal back into test mode after a write

bool failed(Shell& shell, TransferScope& scope) {
    scope.closeNotice();
    shell.message(Icon::Error, kErrorCaption, "写入数据失败");
    return false;
}

}  // namespace

bool writeTerminal(TerminalContext& ctx, SentSectors* sent) {
    TerminalBusy busy(ctx.state);  // the window repaints meanwhile; timers leave the port alone
    TransferScope scope(ctx.shell, ctx.link);
    scope.failsAs("写入数据失败");
    if (!Handshake(ctx.shell, ctx.link, ctx.port, Transfer::Write)) return false;
    scope.noticeShown();
    Progress progress(ctx.shell);

    ParamImage sector0{};
    // Starting from the terminal's own sector 0 keeps the bits no setting covers as this terminal
    // has them.
    if (!ReadSector(ctx.shell, ctx.link, 0, sector0)) return false;
    if (ctx.hooks.sector0BeforeWrite) ctx.hooks.sector0BeforeWrite(sector0);
    {
        BulkUpdate bulk(ctx.state);
        encodeForWrite(ctx.model, sector0, writesCalibration(ctx), ctx.clock());
    }
    // Sector 0 is recorded before it is written, so sent holds it even when the write then fails.
    if (sent) sent->add(0, sector0);
    if (!WriteSector(ctx.link, 0, sector0)) return failed(ctx.shell, scope);
    progress.set(50);
    if (!WritePhoneBook(ctx, sent)) return failed(ctx.shell, scope);
    progress.set(100);

    SendFlush(ctx.link);
    ctx.link.CloseCommPort();
    scope.closeNotice();
    scope.outcomeShown();
    ctx.model.markUnmodified();  // the terminal holds them now
    ctx.shell.setStatus(2, "写入数据完成");
    if (ctx.shell.activePage() == Page::Test) ctx.shell.setTimerRunning(kReEnterTimer, true);
    return true;
}

// The same rule decides the calibration fields for a real write and for previewWrite.
bool writesCalibration(const TerminalContext& ctx) {
    return ctx.state.testUnlocked && ctx.shell.activePage() == Page::Test;
}

}  // namespace tq
