// tq350 write FILE.ini [--set KEY=VALUE]... [--verify | --dry-run] [--com NAME]: a parameter
// file into the terminal, loaded as the window loads it with the test page locked, so
// calibration is never written from here. --set changes settings after loading; --verify reads
// the sectors written back afterwards and compares them; --dry-run only shows what the write
// would change.
#include <optional>

#include "cli/commands.h"
#include "cli/exit_codes.h"
#include "cli/terminal_session.h"
#include "cli/write_options.h"
#include "paramfile/param_file_ops.h"
#include "programming/verify_sectors.h"
#include "programming/write_terminal.h"

namespace tq::cli {

namespace {

struct WriteArgs {
    FileOnPort file;
    WriteOptions options;
};

// nullopt when the arguments are wrong, after saying why.
std::optional<WriteArgs> parse(const Arguments& args) {
    auto options = writeOptions(args);
    if (!options) return std::nullopt;
    auto file = fileOnPort(args);
    // A dry run writes nothing, so there is nothing to read back.
    if (!file || (options->dryRun && options->verify)) return args.refuse();
    return WriteArgs{std::move(*file), std::move(*options)};
}

}  // namespace

bool writeArguments(const Arguments& args) { return parse(args).has_value(); }

int writeCommand(const Arguments& args) {
    const auto parsed = parse(args);
    if (!parsed) return kExitUsage;
    const WriteOptions& options = parsed->options;

    // A dry run keeps stdout for the changes alone.
    TerminalSession session(parsed->file.port, parsed->file.answers(), options.dryRun ? stderr : stdout);
    if (loadParamFile(session.model, session.state, session.shell) != FileOutcome::Done) return kExitFailed;
    for (const Assignment& s : options.settings) assign(session.model, s);
    auto ctx = session.context();
    if (options.dryRun) return printDryRun(ctx);
    SentSectors sent;
    if (!writeTerminal(ctx, &sent)) return kExitFailed;
    return !options.verify || verifySectors(ctx, sent) ? kExitOk : kExitFailed;
}

}  // namespace tq::cli
