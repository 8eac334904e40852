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

int download(std::string_view kindName, const std::string& file, const std::string& port) {
    ConsoleAnswers answers;
    answers.openPath = file;
    TerminalSession session(port, answers);
    auto ctx = session.context();
    return downloadClicked(ctx, downloadKindNamed(kindName)->button) ? kExitOk : kExitFailed;
}

bool isFileArgument(const std::string& arg) { return !arg.empty() && arg[0] != '-'; }

}  // namespace

int pictureCommand(const std::vector<std::string>& allArgs) {
    constexpr const char* kUsage = "picture boot|off|wallpaper FILE.bmp [--com NAME]";
    std::vector<std::string> args = allArgs;
    std::string port = kDefaultPort;
    if (!takeComOption(args, port) || args.size() != 2 || !isFileArgument(args[1])) return usage(kUsage);
    const DownloadKind* kind = downloadKindNamed(args[0]);
    if (!kind || kind->payload != Payload::Picture) return usage(kUsage);
    return download(kind->name, args[1], port);
}

int fontCommand(const std::vector<std::string>& allArgs) {
    constexpr const char* kUsage = "font FILE [--com NAME]";
    std::vector<std::string> args = allArgs;
    std::string port = kDefaultPort;
    if (!takeComOption(args, port) || args.size() != 1 || !isFileArgument(args[0])) return usage(kUsage);
    return download("font", args[0], port);
}

}  // namespace tq::cli
