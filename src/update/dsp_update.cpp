/*
 * Sends a DSP program file to the terminal over the serial link. updateDspClicked picks and checks
 * the path; UpdateDspProg opens the file, limits its size, sets up the busy state and the notice
 * and opens the port; DspSender then runs the exchange. The exchange sends the start command and
 * waits for a single 'D', sends the header and waits for 'O', then sends each 64-byte piece as a
 * numbered cell and waits for its answer, ending with a short cell when the size is not a multiple
 * of 64. Each failure shows its one message from kFailures and ends the transfer.
 */
#include "update/dsp_update.h"

#include <array>
#include <cstdio>
#include <cstdint>
#include <initializer_list>

#include "link/exchange.h"
#include "programming/transfer_scope.h"
#include "update/dsp_frames.h"
#include "update/file_names.h"
#include "update/input_file.h"

namespace tq {
namespace {

constexpr std::string_view kStart = "DSP_UPDATE\r";
constexpr std::size_t kReadyReadBytes = 100;
constexpr int kHeaderPauseMs = 1000;
// Progress is set on cells 0, 20, 40 and so on.
constexpr std::int32_t kProgressEveryCells = 20;
constexpr std::string_view kTitle = "升级DSP程序";
constexpr std::string_view kLabel = "正在下载文件,请稍候...";
constexpr std::string_view kDone = "文件下载成功";
constexpr std::string_view kFailed = "文件下载失败";

// A DSP program fills the DSP's flash, a few hundred KiB; 16 MiB is far beyond any, still lets
// the cell numbers wrap, and spares a technician who chose the wrong file half an hour of sending
// it (the header could state up to 2 GiB).
constexpr std::int64_t kMaxDspProgramBytes = 16 << 20;

// Most failures of the transfer carry the error caption with a blank after it.
constexpr std::string_view kTransferCaption = "错误信息 ";

enum class Failure {
    NoReply, NotSent, HeaderRefused, NoStart, FileRead, CellRefused, CellNoReply, LastRead,
    LastRefused, LastNoReply,
};

struct FailureRow {
    Failure failure;
    std::string_view caption;
    std::string_view format;  // %d decimal, %x lower-case hexadecimal
};

// One row for each Failure value, so fail shows exactly one message.
constexpr FailureRow kFailures[] = {
    {Failure::NoReply, kErrorCaption, "DSP无应答错误"},
    {Failure::NotSent, kTransferCaption, "发送DSP文件头错误"},
    {Failure::HeaderRefused, kTransferCaption, "设备接收DSP文件头错误 0x%x 0x%x"},
    {Failure::NoStart, kErrorCaption, "没有收到来自设备的开始收信元信息  NOBw=%d 0x%x 0x%x 0x%x"},
    {Failure::FileRead, kTransferCaption, "读DSP文件错误 i=%d count = %d"},
    {Failure::CellRefused, kTransferCaption, "设备接收DSP信元错误 i=%d 0x%x 0x%x"},
    {Failure::CellNoReply, kTransferCaption, "设备接收DSP信元错误 i=%d NOBw=%d"},
    {Failure::LastRead, kTransferCaption, "读DSP文件错误 最后一个包 count = %d"},
    {Failure::LastRefused, kTransferCaption, "设备接收DSP信元错误 last1 0x%x 0x%x"},
    {Failure::LastNoReply, kTransferCaption, "设备接收DSP信元错误 last2 NOBw=%d 0x%x  0x%x 0x%x"},
};

std::string formatted(std::string_view format, std::initializer_list<long long> values) {
    std::string out;
    auto next = values.begin();
    for (std::size_t i = 0; i < format.size(); ++i) {
        // A placeholder is %d or %x with a value still left; any other % and any % after the
        // values run out is copied as it stands, and extra values are ignored.
        const bool placeholder = format[i] == '%' && i + 1 < format.size() &&
                                 (format[i + 1] == 'd' || format[i + 1] == 'x') && next != values.end();
        if (!placeholder) {
            out += format[i];
            continue;
        }
        const long long value = *next++;
        char digits[24];
        // Skips the letter as well, so "i=%d" with {5} gives "i=5"; %x prints the value's 64-bit
        // pattern, so -1 gives "ffffffffffffffff".
        if (format[++i] == 'd') std::snprintf(digits, sizeof digits, "%lld", value);
        else std::snprintf(digits, sizeof digits, "%llx", static_cast<unsigned long long>(value));
        out += digits;
    }
    return out;
}

// The terminal's answer; a byte that did not come reads as 0.
struct Reply {
    // Zero-initialised so a byte the link did not deliver reads as 0 in refused and finished.
    std::array<std::uint8_t, 3> bytes{};
    std::size_t count = 0;

    bool refused() const { return bytes[0] == 'E' && (bytes[1] != 0 || bytes[2] != 0); }
    bool finished() const { return bytes[0] == 'E' && bytes[1] == 0 && bytes[2] == 0; }
};

// The exchange after the port is open: ready, header, the full cells, the short last one.
class DspSender {
public:
    DspSender(TerminalContext& ctx, InputFile& file, std::int32_t size)
        : ctx_(ctx), file_(file), size_(size) {}

    bool run() {
        if (!awaitReady() || !sendHeader()) return false;
        constexpr auto piece = static_cast<std::int32_t>(kDspPayloadBytes);
        // Example: 200 bytes give full 3 and rest 8, so cells 0 to 2 carry 64 bytes and cell 3
        // carries 8; a size of 0 sends only the header and succeeds.
        const std::int32_t full = size_ / piece, rest = size_ % piece;
        for (std::int32_t i = 0; i < full; ++i)
            if (!sendFullCell(i, i == full - 1 && rest == 0)) return false;
        return rest == 0 || sendLastCell(full, rest);
    }

private:
    // Returns false so each caller can end with return fail(...).
    bool fail(Failure failure, std::initializer_list<long long> values = {}) {
        for (const FailureRow& row : kFailures)
            if (row.failure == failure) ctx_.shell.message(Icon::Error, row.caption, formatted(row.format, values));
        return false;
    }

    // Exactly one byte, 'D': a longer answer is not this terminal's loader.
    bool awaitReady() {
        SendCommand(ctx_.link, kStart);
        std::array<std::uint8_t, kReadyReadBytes> reply{};
        // Exactly one byte must arrive; any longer reply fails even when it starts with 'D'.
        if (ctx_.link.ReadBytes(reply) == 1 && reply[0] == 'D') return true;
        return fail(Failure::NoReply);
    }

    bool sendHeader() {
        if (ctx_.link.WriteBytes(dspHeader(size_)) < kDspFrameBytes) return fail(Failure::NotSent);
        ctx_.link.WaitMs(kHeaderPauseMs);
        Reply r;
        r.count = ctx_.link.ReadBytes(r.bytes);
        // The third byte is passed first, so the message shows bytes 2 and 1 in that order.
        if (r.count == 3 && r.refused()) return fail(Failure::HeaderRefused, {r.bytes[2], r.bytes[1]});
        if (r.count == 1 && r.bytes[0] == 'O') return true;
        return fail(Failure::NoStart, {static_cast<long long>(r.count), r.bytes[2], r.bytes[1], r.bytes[0]});
    }

    // 'O' accepts a cell; 'E', 0, 0 ends the transfer, which only the last one may.
    bool sendFullCell(std::int32_t i, bool last) {
        std::array<std::uint8_t, kDspPayloadBytes> piece{};
        const std::size_t count = file_.read(piece);
        if (count < piece.size()) return fail(Failure::FileRead, {i, static_cast<long long>(count)});
        // The number wraps at 65536: cell 65536 goes out as 0.
        if (ctx_.link.WriteBytes(dspCell(static_cast<std::uint16_t>(i), piece)) < kDspFrameBytes)
            return fail(Failure::NotSent);
        Reply r;
        const std::span<std::uint8_t> bytes(r.bytes);
        // An 'O' alone accepts the cell; anything else makes it read two more bytes into bytes[1]
        // and bytes[2] to tell a refusal from an 'E', 0, 0.
        if (!(ctx_.link.ReadBytes(bytes.first(1)) == 1 && r.bytes[0] == 'O')) {
            const std::size_t more = ctx_.link.ReadBytes(bytes.subspan(1));
            if (more == 2 && r.refused()) return fail(Failure::CellRefused, {i, r.bytes[2], r.bytes[1]});
            if (!(more == 2 && r.finished() && last))
                return fail(Failure::CellNoReply, {i, static_cast<long long>(more)});
        }
        // Example: for 6400 bytes at i = 20 the bar shows 21 * 64 * 100 / 6400 = 21.
        if (i % kProgressEveryCells == 0)
            ctx_.shell.progressSet(static_cast<int>(std::int64_t{i + 1} * kDspPayloadBytes * 100 / size_));
        // Called after every accepted cell, not only on the progress steps.
        ctx_.shell.dispatchOnePending();
        return true;
    }

    bool sendLastCell(std::int32_t number, std::int32_t rest) {
        std::array<std::uint8_t, kDspPayloadBytes> buffer{};
        // rest is between 1 and 63 here, so the span covers only the bytes still in the file.
        const auto piece = std::span(buffer).first(static_cast<std::size_t>(rest));
        const std::size_t count = file_.read(piece);
        if (count != piece.size()) return fail(Failure::LastRead, {static_cast<long long>(count)});
        if (ctx_.link.WriteBytes(dspCell(static_cast<std::uint16_t>(number), piece)) < kDspFrameBytes)
            return fail(Failure::NotSent);
        Reply r;
        r.count = ctx_.link.ReadBytes(r.bytes);
        if (r.count == 3 && r.refused()) return fail(Failure::LastRefused, {r.bytes[2], r.bytes[1]});
        // The short cell counts only on the full answer 'E', 0, 0; an 'O' here fails as
        // LastNoReply.
        if (r.count == 3 && r.finished()) return true;
        return fail(Failure::LastNoReply, {static_cast<long long>(r.count), r.bytes[2], r.bytes[1], r.bytes[0]});
    }

    TerminalContext& ctx_;
    InputFile& file_;
    std::int32_t size_;
};

}  // namespace

bool updateDspClicked(TerminalContext& ctx) {
    // The path is taken whole: a shortened one would name another file than the one chosen.
    const auto chosen = ctx.shell.openFile(kBinFilter);
    // A cancelled dialog comes back empty and leaves with nothing shown.
    if (!chosen || chosen->empty()) return false;
    if (!isDspProgramPath(*chosen)) {
        ctx.shell.message(Icon::Error, kErrorCaption, "文件名错误");
        return false;
    }
    return UpdateDspProg(ctx, *chosen);
}

bool UpdateDspProg(TerminalContext& ctx, const std::string& path) {
    InputFile file;
    if (!file.open(path)) {
        ctx.shell.message(Icon::Error, kErrorCaption, "打开文件错误");
        return false;
    }
    const std::int64_t size = file.size();
    // Checked before the port opens; the limit also keeps the cast to int32 below exact.
    if (size > kMaxDspProgramBytes) {
        ctx.shell.message(Icon::Error, kErrorCaption,
                          "DSP文件过大: " + std::to_string(size) + " 字节, 不能超过 " +
                              std::to_string(kMaxDspProgramBytes) + " 字节");
        return false;
    }

    TerminalBusy busy(ctx.state);
    TransferScope scope(ctx.shell, ctx.link);
    scope.resetBarOnClose();
    scope.showNotice(kTitle, kTitle, kLabel);
    scope.failsAs(kFailed);
    if (!ctx.link.OpenCommPort(ctx.shell, ctx.port)) return false;

    DspSender sender(ctx, file, static_cast<std::int32_t>(size));
    if (!sender.run()) return false;
    // Reached only after the whole program went through; every earlier return leaves scope without
    // this call.
    scope.outcomeShown();
    ctx.shell.setStatus(2, kDone);
    ctx.shell.progressSet(100);
    return true;
}

}  // namespace tq
