// tq350 sim [--demo] [options]: the simulated terminal, with the demonstration memory on request.
#include <algorithm>

#include "cli/commands.h"
#include "cli/demo_terminal.h"
#include "sim/sim_command.h"

namespace tq::cli {

namespace {

// Takes the first --demo out of args: whether there was one.
bool takeDemo(std::vector<std::string>& args) {
    const auto demo = std::find(args.begin(), args.end(), "--demo");
    if (demo == args.end()) return false;
    args.erase(demo);
    return true;
}

}  // namespace

bool simArguments(const std::vector<std::string>& allArgs) {
    std::vector<std::string> args = allArgs;
    takeDemo(args);
    return simulatorArguments(args);
}

int simCommand(const std::vector<std::string>& allArgs) {
    std::vector<std::string> args = allArgs;
    const bool demo = takeDemo(args);
    return serveSimulator(args, demo ? demoTerminal() : sim::Terminal{});
}

}  // namespace tq::cli
