#include "update/download.h"

#include <algorithm>
#include <array>
#include <optional>
#include <string>

#include "link/exchange.h"
#include "programming/transfer_scope.h"
#include "testpage/test_exit.h"
#include "update/download_kinds.h"
#include "update/file_names.h"
#include "update/input_file.h"
#include "update/picture_loader.h"

namespace tq {
namespace {

struct PayloadTexts {
    Payload payload;
    std::string_view filter;
    std::string_view status, caption, label;  // while sending
    std::string_view done, failed;
};

constexpr PayloadTexts kTexts[] = {
    {Payload::FontLibrary, kBinFilter, "正在下载字库...", "下载字库", "正在下载字库,请稍候...", "字库下载成功",
     "字库下载失败"},
    {Payload::Picture, kBmpFilter, "正在下载文件...", "下载文件", "正在下载文件,请稍候...", "文件下载成功",
     "文件下载失败"},
};

// Every picture the window can send, first, so the dialog opens showing them all (a photo's
// name often ends in capitals, and the file dialog matches case); then the bitmaps alone.
constexpr std::string_view kAnyPictureFilter =
    "所有图片|*.bmp;*.png;*.jpg;*.jpeg;*.gif;*.BMP;*.PNG;*.JPG;*.JPEG;*.GIF|图片文件(*.bmp)|*.bmp";
static_assert(kAnyPictureFilter.ends_with(kBmpFilter));

constexpr std::size_t kFrameData = 128;
// A font library holds the glyphs of GB2312 or GBK: a 16 x 16 one about 256 KiB, 24 x 24 or
// 32 x 32 ones 0.6 to 2 MiB. Four mebibytes are more than any, and the terminal's font memory.
constexpr std::int64_t kLargestFontLibrary = 4 << 20;
constexpr int kDigitReads = 10;  // the terminal may take a while to ready itself
constexpr int kProgressEveryFrames = 20;
constexpr std::string_view kNoReply = "无应答错误";

const PayloadTexts& textsFor(Payload payload) {
    for (const PayloadTexts& t : kTexts)
        if (t.payload == payload) return t;
    return kTexts[0];
}

// What the frames carry: the font library straight from its file, or the converted picture.
// The font library is sent as long as it was when it was chosen: a file that grows meanwhile
// does not send more, one that shrinks or fails is found out by complete().
class FrameSource {
public:
    FrameSource(InputFile& file, std::int64_t size) : file_(&file), total_(size) {}
    explicit FrameSource(PictureImage image)
        : image_(std::move(image)), total_(static_cast<std::int64_t>(image_.size())) {}

    std::size_t next(std::span<std::uint8_t> out) {
        const auto left = static_cast<std::size_t>(total_ - static_cast<std::int64_t>(sent_));
        out = out.first(std::min(out.size(), left));
        const std::size_t n = file_ ? file_->read(out) : out.size();
        if (!file_) std::copy_n(image_.begin() + static_cast<long>(sent_), n, out.begin());
        sent_ += n;
        return n;
    }
    // Every byte has been taken.
    bool complete() const { return static_cast<std::int64_t>(sent_) == total_; }
    int percent() const { return total_ > 0 ? static_cast<int>(static_cast<std::int64_t>(sent_) * 100 / total_) : 100; }

private:
    InputFile* file_ = nullptr;
    PictureImage image_;
    std::size_t sent_ = 0;
    std::int64_t total_;
};

void fontLibraryFailed(Shell& shell, std::string_view text) {
    shell.setStatus(2, "字库下载失败");
    shell.message(Icon::Error, "字库错误", text);
}

std::optional<FrameSource> openFontLibrary(Shell& shell, const std::string& path, InputFile& file) {
    if (!isFontLibraryPath(path)) {
        shell.message(Icon::Error, kErrorCaption, "文件名错误");
        return std::nullopt;
    }
    if (!file.open(path)) {
        fontLibraryFailed(shell, "未找到字库文件");
        return std::nullopt;
    }
    const std::int64_t size = file.size();
    if (size > kLargestFontLibrary) {
        fontLibraryFailed(shell, "字库文件过大: " + std::to_string(size) + " 字节, 不能超过 " +
                                     std::to_string(kLargestFontLibrary) + " 字节");
        return std::nullopt;
    }
    return FrameSource(file, size);
}

std::optional<FrameSource> openPicture(Shell& shell, const std::string& path, const PictureSource& otherPictures) {
    BitmapRead bitmap;
    {
        InputFile file;
        if (!file.open(path)) {
            shell.message(Icon::Error, kErrorCaption, "未找到相应的文件");
            return std::nullopt;
        }
        bitmap = readPictureBitmap(file);
    }  // closed before anyone else reads it
    std::optional<PictureImage> image = std::move(bitmap.image);
    // A bitmap made for the terminal that fails its checks is damaged, not another picture.
    if (!image && !bitmap.pictureShape && otherPictures) {
        ConvertedPicture other = otherPictures(path);
        if (other.outcome == ConvertedPicture::Outcome::Declined) return std::nullopt;
        if (other.outcome == ConvertedPicture::Outcome::Ready && other.image.size() == kPictureBytes)
            image = std::move(other.image);
    }
    if (!image) {
        shell.message(Icon::Error, kErrorCaption, "文件格式错误");
        return std::nullopt;
    }
    return FrameSource(std::move(*image));
}

// "D_HZK%d\r" answered by the digit kind + 1, that digit sent back, and kind + 2 within ten
// one-byte reads.
bool announce(SerialLink& link, int kind) {
    const char named = static_cast<char>('1' + kind), ready = static_cast<char>('2' + kind);
    SendCommand(link, "D_HZK" + std::to_string(kind) + "\r");
    if (!ExpectAck(link, named)) return false;
    SendCommand(link, std::string(1, named));
    for (int i = 0; i < kDigitReads; ++i)
        if (ExpectAck(link, ready)) return true;
    return false;
}

// Full frames, each answered by 'O'; then the first shorter one (possibly empty) and the end
// frame, whose sequence byte is two above it, with no answer awaited.
bool sendFrames(TerminalContext& ctx, FrameSource& source) {
    std::array<std::uint8_t, 2 + kFrameData> frame{};
    std::uint8_t sequence = 0;
    for (;;) {
        const std::size_t n = source.next(std::span(frame).subspan(2));
        if (n < kFrameData && !source.complete()) {
            // The file ended early or failed: the terminal must not take a part for the whole.
            fontLibraryFailed(ctx.shell, "读字库文件错误");
            return false;
        }
        frame[0] = sequence++;
        frame[1] = static_cast<std::uint8_t>(n);
        ctx.link.WriteBytes(std::span(frame).first(2 + n));
        if (n < kFrameData) break;
        if (sequence % kProgressEveryFrames == 0) ctx.shell.progressSet(source.percent());
        ctx.shell.dispatchOnePending();
        if (!ExpectAck(ctx.link, 'O')) {
            ctx.shell.message(Icon::Error, kErrorCaption, kNoReply);
            return false;
        }
    }
    const std::uint8_t end[] = {static_cast<std::uint8_t>(sequence + 1), 0};
    ctx.link.WriteBytes(end);
    return true;
}

bool sendDownload(TerminalContext& ctx, const DownloadKind& kind, const PayloadTexts& texts,
                  FrameSource& source) {
    TerminalBusy busy(ctx.state);
    TransferScope scope(ctx.shell, ctx.link);
    scope.resetBarOnClose();
    scope.showNotice(texts.status, texts.caption, texts.label);
    scope.failsAs(texts.failed);

    TSTestExit(ctx);  // the terminal leaves its test mode first
    if (!ctx.link.OpenCommPort(ctx.shell, ctx.port)) return false;
    if (!announce(ctx.link, kind.number)) {
        scope.closeNotice();
        ctx.shell.message(Icon::Error, kErrorCaption, kNoReply);
        return false;
    }
    if (!sendFrames(ctx, source)) return false;
    scope.outcomeShown();
    ctx.shell.setStatus(2, texts.done);
    ctx.shell.progressSet(100);
    return true;
}

}  // namespace

bool downloadClicked(TerminalContext& ctx, std::string_view button, const PictureSource& otherPictures) {
    const DownloadKind* kind = downloadKindForButton(button);
    if (!kind) return false;
    const PayloadTexts& texts = textsFor(kind->payload);
    const bool anyPicture = kind->payload == Payload::Picture && otherPictures;
    // The path is taken whole: a shortened one would name another file than the one chosen.
    const auto chosen = ctx.shell.openFile(anyPicture ? kAnyPictureFilter : texts.filter);
    if (!chosen || chosen->empty()) return false;
    InputFile fontFile;
    auto source = kind->payload == Payload::FontLibrary ? openFontLibrary(ctx.shell, *chosen, fontFile)
                                                        : openPicture(ctx.shell, *chosen, otherPictures);
    return source && sendDownload(ctx, *kind, texts, *source);
}

}  // namespace tq
