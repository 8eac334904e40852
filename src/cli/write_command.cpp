// tq350 write FILE.ini [--com NAME]: a parameter file into the terminal, loaded as the window
// loads it with the test page locked, so calibration is never written from here.
#include "cli/commands.h"
#include "cli/exit_codes.h"
#include "cli/terminal_session.h"
#include "paramfile/param_file_ops.h"
#include "programming/write_terminal.h"

namespace tq::cli {

int writeCommand(const std::vector<std::string>& args) {
    const auto a = fileOnPort(args);
    if (!a) return usage("write FILE.ini [--com NAME]");

    TerminalSession session(a->port, a->answers());
    if (loadParamFile(session.model, session.state, session.shell) != FileOutcome::Done) return kExitFailed;
    auto ctx = session.context();
    return writeTerminal(ctx) ? kExitOk : kExitFailed;
}

}  // namespace tq::cli
