// tq350 picture boot|off|wallpaper FILE.bmp [--com NAME] and tq350 font FILE [--com NAME]: a
// picture or the font library into the terminal, with the window's checks (a 240 x 320
// 24-bit bitmap; a font library path holding "HZK" or "hzk").
#include "cli/commands.h"
#include "cli/exit_codes.h"
#include "cli/terminal_session.h"
#include "update/download.h"
#include "update/download_kinds.h"

namespace tq::cli {
namespace {

int download(const DownloadKind& kind, const FileOnPort& a) {
    TerminalSession session(a.port, a.answers());
    auto ctx = session.context();
    return downloadClicked(ctx, kind.button) ? kExitOk : kExitFailed;
}

}  // namespace

int pictureCommand(const std::vector<std::string>& args) {
    constexpr const char* kUsage = "picture boot|off|wallpaper FILE.bmp [--com NAME]";
    const DownloadKind* kind = args.empty() ? nullptr : downloadKindNamed(args[0]);
    if (!kind || kind->payload != Payload::Picture) return usage(kUsage);
    const auto a = fileOnPort({args.begin() + 1, args.end()});
    return a ? download(*kind, *a) : usage(kUsage);
}

int fontCommand(const std::vector<std::string>& args) {
    const auto a = fileOnPort(args);
    return a ? download(*downloadKindNamed("font"), *a) : usage("font FILE [--com NAME]");
}

}  // namespace tq::cli
