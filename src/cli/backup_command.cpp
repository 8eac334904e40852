// tq350 backup -o FILE.img [--yes] [--com NAME]: the terminal's eight sectors as they are, read
// as a read reads them, in one 32 KiB image (sector 0 first).
#include <cstdio>
#include <optional>

#include "cli/commands.h"
#include "cli/exit_codes.h"
#include "cli/terminal_session.h"
#include "paramfile/file_bytes.h"
#include "paramfile/param_file_ops.h"
#include "programming/read_terminal.h"

namespace tq::cli {

namespace {

struct BackupArgs {
    std::string port;
    std::string file;
    bool yes = false;
};

// The form is valid only with --output and no operands; anything else makes the command print its
// usage. port falls back to kDefaultPort when --com is absent.
std::optional<BackupArgs> parse(const Arguments& args) {
    const auto file = args.value("--output");
    if (!file || !args.operands.empty()) return std::nullopt;
    return BackupArgs{args.port(), *file, args.given("--yes")};
}

}  // namespace

// The form is checked by the same parse, without opening the terminal.
bool backupArguments(const Arguments& args) { return parse(args).has_value(); }

int backupCommand(const Arguments& args) {
    const auto parsed = parse(args);
    if (!parsed) return args.usage();
    const std::string& file = parsed->file;
    const bool yes = parsed->yes;

    ConsoleAnswers answers;
    answers.yes = yes;
    TerminalSession session(parsed->port, answers);
    // Without --yes an existing file is never replaced: the replace question goes through the
    // session's shell, and the command fails before the terminal is read.
    if (isExistingFile(file) && !yes) {
        session.shell.message(Icon::Question, kInfoCaption, replaceQuestion(file), Buttons::OkCancel);
        return kExitFailed;
    }
    auto ctx = session.context();
    TerminalMemory memory{};
    // A failed read returns before the file is touched.
    if (!readMemory(ctx, memory)) return kExitFailed;
    if (!replaceFile(file, imageBytes(memory))) {
        session.shell.message(Icon::Error, kErrorCaption, "Unable to write to " + file);
        return kExitFailed;
    }
    // The count printed is the size of the image that was written.
    std::printf("%zu bytes written to %s\n", imageBytes(memory).size(), file.c_str());
    return kExitOk;
}

}  // namespace tq::cli
