// tq350 sim [--demo] [options]: the simulated terminal, with the demonstration memory on request.
#include <algorithm>

#include "cli/commands.h"
#include "cli/demo_terminal.h"
#include "sim/sim_command.h"

namespace tq::cli {

int simCommand(const std::vector<std::string>& allArgs) {
    std::vector<std::string> args = allArgs;
    const auto demo = std::find(args.begin(), args.end(), "--demo");
    if (demo == args.end()) return serveSimulator(args, sim::Terminal{});
    args.erase(demo);
    return serveSimulator(args, demoTerminal());
}

}  // namespace tq::cli
