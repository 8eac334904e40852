// tq350 dsp FILE [--com NAME]: a new program for the terminal's DSP, with the window's checks
// (the path must hold "DSP").
#include "cli/commands.h"
#include "cli/exit_codes.h"
#include "cli/terminal_session.h"
#include "update/dsp_update.h"

namespace tq::cli {

int dspCommand(const std::vector<std::string>& allArgs) {
    constexpr const char* kUsage = "dsp FILE [--com NAME]";
    std::vector<std::string> args = allArgs;
    std::string port = kDefaultPort;
    if (!takeComOption(args, port)) return usage(kUsage);
    if (args.size() != 1 || args[0].empty() || args[0][0] == '-') return usage(kUsage);

    ConsoleAnswers answers;
    answers.openPath = args[0];
    TerminalSession session(port, answers);
    auto ctx = session.context();
    return updateDspClicked(ctx) ? kExitOk : kExitFailed;
}

}  // namespace tq::cli
