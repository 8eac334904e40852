// tq350 diff A B [--com NAME]: the settings that differ between two parameter files, memory
// images or the terminal ("terminal"), one line each, grouped by page. Exit status as diff's:
// 0 equal, 1 different, 2 trouble.
#include <cstdio>
#include <optional>

#include "cli/commands.h"
#include "cli/exit_codes.h"
#include "cli/terminal_session.h"
#include "paramfile/param_file_ops.h"
#include "paramfile/param_paths.h"
#include "programming/compared_file.h"
#include "programming/settings_diff.h"
#include "programming/read_terminal.h"

namespace tq::cli {
namespace {

constexpr std::string_view kTerminal = "terminal";
constexpr int kExitDifferent = 1;
constexpr int kExitTrouble = 2;

struct Side {
    ComparedFile file;  // a parameter file or a backup image
    std::optional<TerminalMemory> memory;

    ComparedSide compared() const { return memory ? ComparedSide{.memory = &*memory} : file.side(); }
};

// False after the reason has been shown. Status texts of a read go to stderr, so stdout holds
// the differences alone.
bool loadSide(const std::string& name, const std::string& port, Side& side) {
    TerminalSession session(port, {}, stderr);
    if (name == kTerminal) {
        auto ctx = session.context();
        side.memory.emplace();
        return readMemory(ctx, *side.memory);
    }
    const auto bytes = loadFileBytes(name, session.shell, Accept::AnyBytes);
    if (!bytes) return false;
    std::string error;
    const ComparedFileLoad load = comparedFileFromBytes(*bytes, loadPathFor(name), session.shell, side.file, error);
    if (load == ComparedFileLoad::NotWholeImage) std::fprintf(stderr, "tq350: %s\n", error.c_str());
    return load == ComparedFileLoad::Ok;
}

}  // namespace

bool diffArguments(const Arguments& args) { return hasOperands(args, 2); }

int diffCommand(const Arguments& args) {
    if (!diffArguments(args)) return args.usage();

    const std::string port = args.port();
    Side before, after;
    if (!loadSide(args.operands[0], port, before) || !loadSide(args.operands[1], port, after)) return kExitTrouble;
    const auto differences = compareSides(before.compared(), after.compared());
    const std::string lines = differenceLines(differences);
    std::fwrite(lines.data(), 1, lines.size(), stdout);
    if (std::fflush(stdout) != 0) return kExitTrouble;
    return differences.empty() ? kExitOk : kExitDifferent;
}

}  // namespace tq::cli
