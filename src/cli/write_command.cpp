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
    std::vector<std::string> args = allArgs;
    const bool verify = std::erase(args, "--verify") > 0;
    const auto a = fileOnPort(args);
    if (!a) return usage("write FILE.ini [--verify] [--com NAME]");

    TerminalSession session(a->port, a->answers());
    if (loadParamFile(session.model, session.state, session.shell) != FileOutcome::Done) return kExitFailed;
    auto ctx = session.context();
    SentSectors sent;
    if (!writeTerminal(ctx, &sent)) return kExitFailed;
    return !verify || verifySectors(ctx, sent) ? kExitOk : kExitFailed;
}

}  // namespace tq::cli
