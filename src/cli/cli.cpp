#include "cli/cli.h"

#include <cstdio>

#include "cli/command_table.h"
#include "cli/commands.h"
#include "link/port_names.h"

namespace tq::cli {

int helpCommand(const std::vector<std::string>&) {
    std::printf("usage: tq350 [--port COMn=DEVICE]... [command ...]\n");
    std::printf("       tq350                      start the window\n");
    std::printf("       tq350 --demo               start the window with a simulated terminal behind COM3\n");
    std::printf("       tq350 --screenshot DIR     render every page and dialog to PNG files\n");
    std::printf("       tq350 --version            print the program's version\n");
    for (const Command& c : commands())
        std::printf("       tq350 %s %s\n             %s\n", c.name, c.usage, c.summary);
    return 0;
}

std::optional<int> run(const std::vector<std::string>& allArgs) {
    // Options that hold for the window and every command come first.
    std::size_t first = 0;
    while (first < allArgs.size() && allArgs[first] == "--port") {
        if (first + 1 >= allArgs.size() || !parsePortOverride(allArgs[first + 1])) {
            std::fprintf(stderr, "tq350: --port takes NAME=DEVICE, e.g. --port COM3=/dev/ttyUSB0\n");
            return 2;
        }
        first += 2;
    }
    const std::vector<std::string> args(allArgs.begin() + static_cast<long>(first), allArgs.end());
    if (args.empty()) return std::nullopt;
    for (const Command& c : commands())
        if (args[0] == c.name) return c.run({args.begin() + 1, args.end()});
    if (args[0] == "--help" || args[0] == "-h") return helpCommand({});
    if (args[0] == "--version" && args.size() == 1) {
        std::printf("tq350 %s\n", TQ350_VERSION);
        return 0;
    }
    std::fprintf(stderr, "tq350: unknown command '%s' (try 'tq350 help')\n", args[0].c_str());
    return 2;
}

}  // namespace tq::cli
