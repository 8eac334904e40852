/*
 * Writes chosen sectors of a saved image back to the terminal under one TransferScope that carries
 * the failure text. After the writing handshake each sector is written in the given order, then
 * the flush is sent and the port closed.
 */
#include "programming/restore_sectors.h"

#include "link/handshake.h"
#include "link/sector_commands.h"
#include "programming/progress.h"
#include "programming/transfer_scope.h"

namespace tq {

bool restoreSectors(TerminalContext& ctx, const TerminalMemory& image, std::span<const int> sectors,
                    SentSectors* sent) {
    TerminalBusy busy(ctx.state);  // the window repaints meanwhile; timers leave the port alone
    TransferScope scope(ctx.shell, ctx.link);
    scope.failsAs("写入数据失败");
    if (!Handshake(ctx.shell, ctx.link, ctx.port, Transfer::Write)) return false;
    scope.noticeShown();
    Progress progress(ctx.shell);
    // Each sector's share of 100: three sectors give 33 each, and progress.set(100) at the end
    // covers the 1 left over.
    const int step = sectors.empty() ? 100 : 100 / static_cast<int>(sectors.size());
    for (int sector : sectors) {
        const ParamImage& bytes = image[static_cast<std::size_t>(sector)];
        // Recorded before the write, so a sector that failed to be stored is still in sent.
        if (sent) sent->add(sector, bytes);
        if (!WriteSector(ctx.link, sector, bytes)) {
            scope.closeNotice();
            ctx.shell.message(Icon::Error, kErrorCaption, "写入数据失败");
            return false;
        }
        progress.add(step);
    }
    progress.set(100);
    SendFlush(ctx.link);
    ctx.link.CloseCommPort();
    scope.closeNotice();
    scope.outcomeShown();
    ctx.shell.setStatus(2, "写入数据完成");
    return true;
}

}  // namespace tq
