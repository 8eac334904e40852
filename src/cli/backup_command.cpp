// tq350 backup -o FILE.img [--yes] [--com NAME]: the terminal's eight sectors as they are, read
// as a read reads them, in one 32 KiB image (sector 0 first).
#include <cstdio>

#include "cli/commands.h"
#include "cli/exit_codes.h"
#include "cli/terminal_session.h"
#include "paramfile/file_bytes.h"
#include "paramfile/param_file_ops.h"
#include "programming/read_terminal.h"

namespace tq::cli {

int backupCommand(const std::vector<std::string>& allArgs) {
    constexpr const char* kUsage = "backup -o FILE.img [--yes] [--com NAME]";
    std::vector<std::string> args = allArgs;
    std::string port = kDefaultPort;
    if (!takeComOption(args, port)) return usage(kUsage);
    std::string file;
    bool yes = false;
    for (std::size_t i = 0; i < args.size(); ++i) {
        if ((args[i] == "-o" || args[i] == "--output") && i + 1 < args.size() && !args[i + 1].empty() && file.empty())
            file = args[++i];
        else if (args[i] == "--yes" || args[i] == "-y")
            yes = true;
        else
            return usage(kUsage);
    }
    if (file.empty()) return usage(kUsage);

    ConsoleAnswers answers;
    answers.yes = yes;
    TerminalSession session(port, answers);
    if (isExistingFile(file) && !yes) {
        session.shell.message(Icon::Question, kInfoCaption, replaceQuestion(file), Buttons::OkCancel);
        return kExitFailed;
    }
    auto ctx = session.context();
    TerminalMemory memory{};
    if (!readMemory(ctx, memory)) return kExitFailed;
    if (!replaceFile(file, imageBytes(memory))) {
        session.shell.message(Icon::Error, kErrorCaption, "Unable to write to " + file);
        return kExitFailed;
    }
    std::printf("%zu bytes written to %s\n", imageBytes(memory).size(), file.c_str());
    return kExitOk;
}

}  // namespace tq::cli
