// tq350 picture [--fit|--crop] boot|off|wallpaper FILE [--com NAME] and tq350 font FILE
// [--com NAME]: a picture or the font library into the terminal, with the window's checks (a
// 240 x 320 24-bit bitmap, or any picture scaled with --fit or --crop; a font library path
// holding "HZK" or "hzk").
#include <cstdio>
#include <optional>
#include <string>

#include "cli/commands.h"
#include "cli/exit_codes.h"
#include "cli/terminal_session.h"
#include "lang/shown_text.h"
#include "update/download.h"
#include "update/download_kinds.h"
#include "update/picture_source.h"

namespace tq::cli {
namespace {

int download(const DownloadKind& kind, const FileOnPort& a, const PictureSource& otherPictures = {}) {
    TerminalSession session(a.port, a.answersWithWholePath());
    auto ctx = session.context();
    return downloadClicked(ctx, kind.button, otherPictures) ? kExitOk : kExitFailed;
}

// What the command line makes of a picture that is not an exact 240 x 320 24-bit bitmap:
// converted as told; without --fit or --crop, noted in needsFit and not sent.
PictureSource convertedAsTold(std::optional<PictureFit> fit, bool& needsFit) {
    return [fit, &needsFit](const std::string& path) {
        const PictureConverter convert = pictureConverter();
        auto image = convert ? convert(path, fit.value_or(PictureFit::Fit)) : std::nullopt;
        if (!image) return ConvertedPicture{ConvertedPicture::Outcome::Unreadable, {}};
        if (!fit) {
            needsFit = true;
            return ConvertedPicture{ConvertedPicture::Outcome::Declined, {}};
        }
        return ConvertedPicture{ConvertedPicture::Outcome::Ready, std::move(*image)};
    };
}

struct PictureArgs {
    const DownloadKind* kind;
    FileOnPort file;
    std::optional<PictureFit> fit;
};

// nullopt when the arguments are wrong, after saying why.
std::optional<PictureArgs> parsePicture(const Arguments& args) {
    const std::size_t fits = args.values("--fit").size() + args.values("--crop").size();
    if (fits > 1 || !hasOperands(args, 2)) return args.refuse();
    const std::optional<PictureFit> fit =
        fits == 0 ? std::nullopt : std::optional(args.given("--fit") ? PictureFit::Fit : PictureFit::Crop);
    const DownloadKind* kind = downloadKindNamed(args.operands[0]);
    if (!kind || kind->payload != Payload::Picture) return args.refuse();
    const FileOnPort a{args.operands[1], args.port()};
    if (fit && !pictureConverter()) {
        std::fprintf(stderr, "tq350: %s\n",
                     shownText("picture --fit 和 --crop 只在完整版(带窗口的版本)中可用; "
                               "此版本只发送 240 x 320 的24位位图")
                         .c_str());
        return std::nullopt;
    }
    return PictureArgs{kind, a, fit};
}

}  // namespace

bool pictureArguments(const Arguments& args) { return parsePicture(args).has_value(); }

int pictureCommand(const Arguments& args) {
    const auto p = parsePicture(args);
    if (!p) return kExitUsage;
    bool needsFit = false;
    const int code = download(*p->kind, p->file, convertedAsTold(p->fit, needsFit));
    if (!needsFit) return code;
    const std::string notBitmap = p->file.file + " 不是 240 x 320 的24位位图: 请加 --fit (完整显示, 空白处填黑) 或 "
                                                  "--crop (裁剪, 填满屏幕)";
    std::fprintf(stderr, "tq350: %s\n", shownText(notBitmap).c_str());
    return args.usage();
}

bool fontArguments(const Arguments& args) { return fileOnPort(args).has_value(); }

int fontCommand(const Arguments& args) {
    const auto a = fileOnPort(args);
    return a ? download(*downloadKindNamed("font"), *a) : args.usage();
}

}  // namespace tq::cli
