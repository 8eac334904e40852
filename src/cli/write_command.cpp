// tq350 write FILE.ini [--set KEY=VALUE]... [--dry-run] [--com NAME]: a parameter file into
// the terminal, loaded as the window loads it with the test page locked, so calibration is
// never written from here. --set changes settings after loading; --dry-run only shows what
// the write would change.
#include "cli/commands.h"
#include "cli/exit_codes.h"
#include "cli/terminal_session.h"
#include "cli/write_options.h"
#include "paramfile/param_file_ops.h"
#include "programming/write_terminal.h"

namespace tq::cli {

int writeCommand(const std::vector<std::string>& allArgs) {
    constexpr const char* kUsage = "write FILE.ini [--set KEY=VALUE]... [--dry-run] [--com NAME]";
    std::vector<std::string> args = allArgs;
    std::string port = kDefaultPort;
    if (!takeComOption(args, port)) return usage(kUsage);
    const auto options = takeWriteOptions(args, kUsage);
    if (!options) return kExitUsage;
    if (args.size() != 1 || args[0].empty() || args[0][0] == '-') return usage(kUsage);

    ConsoleAnswers answers;
    answers.openPath = args[0];
    // A dry run keeps stdout for the changes alone.
    TerminalSession session(port, answers, options->dryRun ? stderr : stdout);
    if (loadParamFile(session.model, session.state, session.shell) != FileOutcome::Done) return kExitFailed;
    for (const Assignment& a : options->settings) assign(session.model, a);
    auto ctx = session.context();
    if (options->dryRun) return printDryRun(ctx);
    return writeTerminal(ctx) ? kExitOk : kExitFailed;
}

}  // namespace tq::cli
