// tq350 read -o FILE.ini [--records DIR] [--yes] [--com NAME]: the terminal's settings into a
// parameter file (as the window saves them with the test page locked), and optionally its
// phone book, messages and call records as CSV files. Nothing is written when the read fails.
#include <cstdio>
#include <optional>

#include "cli/commands.h"
#include "cli/exit_codes.h"
#include "cli/terminal_session.h"
#include "paramfile/file_bytes.h"
#include "paramfile/param_file_ops.h"
#include "paramfile/param_paths.h"
#include "programming/read_terminal.h"
#include "programming/record_grids_csv.h"

namespace tq::cli {
namespace {

struct ReadArgs {
    std::string port;
    std::string file;
    std::optional<std::string> records;
    bool yes = false;
};

std::optional<ReadArgs> parse(const Arguments& args) {
    const auto file = args.value("--output");
    if (!file || !args.operands.empty()) return std::nullopt;
    return ReadArgs{args.port(), *file, args.value("--records"), args.given("--yes")};
}

}  // namespace

bool readArguments(const Arguments& args) { return parse(args).has_value(); }

int readCommand(const Arguments& args) {
    const auto parsed = parse(args);
    if (!parsed) return args.usage();

    ConsoleAnswers answers;
    answers.yes = parsed->yes;
    answers.savePath = parsed->file;
    TerminalSession session(parsed->port, answers);
    // Refused before the terminal is read, as the save would refuse it after.
    const std::string path = savePathFor(parsed->file);
    if (isExistingFile(path) && !parsed->yes) {
        session.shell.message(Icon::Question, kInfoCaption, replaceQuestion(path), Buttons::OkCancel);
        return kExitFailed;
    }
    auto ctx = session.context();
    if (!readTerminal(ctx)) return kExitFailed;  // keeps a raw backup, or says why it cannot
    if (saveParamFile(session.model, session.shell) != FileOutcome::Done) return kExitFailed;
    if (parsed->records && !writeRecordFiles(session.model, session.shell, *parsed->records)) return kExitFailed;
    return kExitOk;
}

}  // namespace tq::cli
