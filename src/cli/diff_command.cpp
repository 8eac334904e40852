// tq350 diff A B [--com NAME]: the settings that differ between two parameter files, memory
// images or the terminal ("terminal"), one line each, grouped by page. Exit status as diff's:
// 0 equal, 1 different, 2 trouble.
#include <cstdio>

#include "cli/commands.h"
#include "cli/exit_codes.h"
#include "cli/terminal_session.h"
#include "programming/compare_sources.h"

namespace tq::cli {
namespace {

constexpr std::string_view kTerminal = "terminal";
constexpr int kExitDifferent = 1;
constexpr int kExitTrouble = 2;

// False after the reason has been shown. Status texts of a read go to stderr, so stdout holds
// the differences alone.
bool loadSide(const std::string& name, const std::string& port, LoadedSide& side) {
    TerminalSession session(port, {}, stderr);
    if (name != kTerminal) return loadComparedFile(name, session.shell, side);
    auto ctx = session.context();
    return readComparedTerminal(ctx, side);
}

}  // namespace

bool diffArguments(const Arguments& args) { return hasOperands(args, 2); }

int diffCommand(const Arguments& args) {
    if (!diffArguments(args)) return args.usage();

    const std::string port = args.port();
    LoadedSide before, after;
    if (!loadSide(args.operands[0], port, before) || !loadSide(args.operands[1], port, after)) return kExitTrouble;
    const auto differences = compareSides(before.compared(), after.compared());
    const std::string lines = differenceLines(differences);
    std::fwrite(lines.data(), 1, lines.size(), stdout);
    if (std::fflush(stdout) != 0) return kExitTrouble;
    return differences.empty() ? kExitOk : kExitDifferent;
}

}  // namespace tq::cli
