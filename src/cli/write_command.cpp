// tq350 write FILE.ini [--verify] [--com NAME]: a parameter file into the terminal, loaded as the
// window loads it with the test page locked, so calibration is never written from here. With
// --verify the sectors written are read back afterwards and compared.
#include <algorithm>

#include "cli/commands.h"
#include "cli/exit_codes.h"
#include "cli/terminal_session.h"
#include "paramfile/param_file_ops.h"
#include "programming/verify_sectors.h"
#include "programming/write_terminal.h"

namespace tq::cli {

int writeCommand(const std::vector<std::string>& allArgs) {
    constexpr const char* kUsage = "write FILE.ini [--verify] [--com NAME]";
    std::vector<std::string> args = allArgs;
    std::string port = kDefaultPort;
    if (!takeComOption(args, port)) return usage(kUsage);
    const bool verify = std::erase(args, "--verify") > 0;
    if (args.size() != 1 || args[0].empty() || args[0][0] == '-') return usage(kUsage);

    ConsoleAnswers answers;
    answers.openPath = args[0];
    TerminalSession session(port, answers);
    if (loadParamFile(session.model, session.state, session.shell) != FileOutcome::Done) return kExitFailed;
    auto ctx = session.context();
    SentSectors sent;
    if (!writeTerminal(ctx, &sent)) return kExitFailed;
    return !verify || verifySectors(ctx, sent) ? kExitOk : kExitFailed;
}

}  // namespace tq::cli
