// tq350 dsp FILE [--com NAME]: a new program for the terminal's DSP, with the window's checks
// (the path must hold "DSP").
#include "cli/commands.h"
#include "cli/exit_codes.h"
#include "cli/terminal_session.h"
#include "update/dsp_update.h"

namespace tq::cli {

bool dspArguments(const Arguments& args) { return fileOnPort(args).has_value(); }

int dspCommand(const Arguments& args) {
    const auto a = fileOnPort(args);
    if (!a) return args.usage();

    TerminalSession session(a->port, a->answersWithWholePath());
    auto ctx = session.context();
    return updateDspClicked(ctx) ? kExitOk : kExitFailed;
}

}  // namespace tq::cli
