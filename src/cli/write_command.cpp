// tq350 write FILE.ini [--verify] [--com NAME]: a parameter file into the terminal, loaded as the
// window loads it with the test page locked, so calibration is never written from here. With
// --verify the sectors written are read back afterwards and compared.
#include <algorithm>
#include <optional>

#include "cli/commands.h"
#include "cli/exit_codes.h"
#include "cli/terminal_session.h"
#include "paramfile/param_file_ops.h"
#include "programming/verify_sectors.h"
#include "programming/write_terminal.h"

namespace tq::cli {
namespace {

struct WriteArgs {
    FileOnPort file;
    bool verify = false;
};

std::optional<WriteArgs> parse(std::vector<std::string> args) {
    const bool verify = std::erase(args, "--verify") > 0;
    auto file = fileOnPort(args);
    if (!file) return std::nullopt;
    return WriteArgs{*file, verify};
}

}  // namespace

bool writeArguments(const std::vector<std::string>& args) { return parse(args).has_value(); }

int writeCommand(const std::vector<std::string>& args) {
    const auto parsed = parse(args);
    if (!parsed) return usage("write FILE.ini [--verify] [--com NAME]");
    TerminalSession session(parsed->file.port, parsed->file.answers());
    if (loadParamFile(session.model, session.state, session.shell) != FileOutcome::Done) return kExitFailed;
    auto ctx = session.context();
    SentSectors sent;
    if (!writeTerminal(ctx, &sent)) return kExitFailed;
    return !parsed->verify || verifySectors(ctx, sent) ? kExitOk : kExitFailed;
}

}  // namespace tq::cli
