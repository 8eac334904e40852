/*
 * Reads back the sectors a job sent and compares them byte by byte with what was sent.
 * verifySectors runs the read handshake and reads each sector in SentSectors order. It stops at
 * the first sector whose bytes differ outside sector 0's clock fields, naming the offset and both
 * byte values. TransferScope closes the notice and the port on every exit.
 */
#include "programming/verify_sectors.h"

#include <cstdio>

#include "image/sector0_layout.h"
#include "link/handshake.h"
#include "link/sector_commands.h"
#include "programming/progress.h"
#include "programming/transfer_scope.h"

namespace tq {
namespace {

// True when offset falls in any clock field's half-open range [offset, offset + width) of the
// sector 0 layout.
bool isWriteTime(std::size_t offset) {
    for (const layout::Field& f : layout::sector0Fields())
        if (f.isClock() && offset >= static_cast<std::size_t>(f.offset) &&
            offset < static_cast<std::size_t>(f.offset + f.width))
            return true;
    return false;
}

std::string differenceText(int sector, std::size_t offset, int written, int read) {
    char text[160];
    std::snprintf(text, sizeof text, "校验失败: 扇区 %d 第 %zu 字节与写入的不同 (写入 0x%02X, 读回 0x%02X)", sector,
                  offset, written, read);
    return text;
}

}  // namespace

std::optional<std::size_t> firstDifference(int sector, const ParamImage& written, const ParamImage& read) {
    for (std::size_t i = 0; i < written.size(); ++i)
        if (written[i] != read[i] && !(sector == 0 && isWriteTime(i))) return i;
    return std::nullopt;
}

bool verifySectors(TerminalContext& ctx, const SentSectors& sent) {
    TerminalBusy busy(ctx.state);  // the window repaints meanwhile; timers leave the port alone
    TransferScope scope(ctx.shell, ctx.link);
    scope.failsAs("校验失败");
    if (!Handshake(ctx.shell, ctx.link, ctx.port, Transfer::Read)) return false;
    scope.noticeShown();
    Progress progress(ctx.shell);
    // Each sector gets an integer share: three sectors give 33 each, reaching 99 before the final
    // set(100).
    const int step = sent.sectors.empty() ? 100 : 100 / static_cast<int>(sent.sectors.size());
    ParamImage read{};
    for (int sector : sent.sectors) {
        // Cancellation is checked before each sector's read, and it makes panel 2 end with
        // kCancelledStatus.
        if (scope.cancelled()) return false;
        if (!ReadSector(ctx.shell, ctx.link, sector, read)) return false;
        const ParamImage& written = sent.memory[static_cast<std::size_t>(sector)];
        if (auto at = firstDifference(sector, written, read)) {
            scope.closeNotice();
            ctx.shell.message(Icon::Error, kErrorCaption, differenceText(sector, *at, written[*at], read[*at]));
            return false;
        }
        progress.add(step);
    }
    ctx.link.CloseCommPort();
    progress.set(100);
    scope.closeNotice();
    // Clears the failure text so the scope's destructor does not replace 校验完成 in panel 2.
    scope.outcomeShown();
    ctx.shell.setStatus(2, "校验完成");
    return true;
}

}  // namespace tq
