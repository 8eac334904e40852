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

constexpr const char* kPictureUsage = "picture [--fit|--crop] boot|off|wallpaper FILE [--com NAME]";

int download(const DownloadKind& kind, const FileOnPort& a, const PictureSource& otherPictures = {}) {
    TerminalSession session(a.port, a.answersWithWholePath());
    auto ctx = session.context();
    return downloadClicked(ctx, kind.button, otherPictures) ? kExitOk : kExitFailed;
}

// Takes "--fit" or "--crop" out of args, wherever it stands. False when both are given, or one
// twice.
bool takeFitOption(std::vector<std::string>& args, std::optional<PictureFit>& fit) {
    for (std::size_t i = 0; i < args.size();) {
        const bool isFit = args[i] == "--fit";
        if (!isFit && args[i] != "--crop") {
            ++i;
            continue;
        }
        if (fit) return false;
        fit = isFit ? PictureFit::Fit : PictureFit::Crop;
        args.erase(args.begin() + static_cast<long>(i));
    }
    return true;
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

// nullopt when the arguments are wrong; said tells whether the reason has been printed.
std::optional<PictureArgs> parsePicture(const std::vector<std::string>& args, bool& said) {
    said = false;
    std::vector<std::string> rest = args;
    std::optional<PictureFit> fit;
    if (!takeFitOption(rest, fit)) return std::nullopt;
    const DownloadKind* kind = rest.empty() ? nullptr : downloadKindNamed(rest[0]);
    if (!kind || kind->payload != Payload::Picture) return std::nullopt;
    const auto a = fileOnPort({rest.begin() + 1, rest.end()});
    if (!a) return std::nullopt;
    if (fit && !pictureConverter()) {
        std::fprintf(stderr, "tq350: %s\n",
                     shownText("picture --fit 和 --crop 只在完整版(带窗口的版本)中可用; "
                               "此版本只发送 240 x 320 的24位位图")
                         .c_str());
        said = true;
        return std::nullopt;
    }
    return PictureArgs{kind, *a, fit};
}

}  // namespace

bool pictureArguments(const std::vector<std::string>& args) {
    bool said = false;
    return parsePicture(args, said).has_value();
}

int pictureCommand(const std::vector<std::string>& args) {
    bool said = false;
    const auto p = parsePicture(args, said);
    if (!p) return said ? kExitUsage : usage(kPictureUsage);
    bool needsFit = false;
    const int code = download(*p->kind, p->file, convertedAsTold(p->fit, needsFit));
    if (!needsFit) return code;
    const std::string notBitmap = p->file.file + " 不是 240 x 320 的24位位图: 请加 --fit (完整显示, 空白处填黑) 或 "
                                                  "--crop (裁剪, 填满屏幕)";
    std::fprintf(stderr, "tq350: %s\n", shownText(notBitmap).c_str());
    return usage(kPictureUsage);
}

bool fontArguments(const std::vector<std::string>& args) { return fileOnPort(args).has_value(); }

int fontCommand(const std::vector<std::string>& args) {
    const auto a = fileOnPort(args);
    return a ? download(*downloadKindNamed("font"), *a) : usage("font FILE [--com NAME]");
}

}  // namespace tq::cli
