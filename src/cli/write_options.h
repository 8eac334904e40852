#pragma once
// What `tq350 write` takes beside its file: settings to change after loading it (--set), a
// read-back of what was written (--verify) and a look at what the write would change, without
// writing (--dry-run).
#include <optional>
#include <string>
#include <vector>

#include "cli/command_table.h"
#include "programming/setting_input.h"
#include "programming/terminal_context.h"

namespace tq::cli {

struct WriteOptions {
    std::vector<Assignment> settings;
    bool dryRun = false;
    bool verify = false;
};

// "--dry-run", "--verify" and every "--set KEY=VALUE" of args, each value checked as the
// window's field checks it. nullopt after printing why: the usage line, or the refused
// setting with its rule.
std::optional<WriteOptions> writeOptions(const Arguments& args);

// Reads the terminal and prints what writing ctx.model would change, one line a setting;
// writes nothing. The exit status: 0 when read, 1 when the read failed.
int printDryRun(TerminalContext& ctx);

}  // namespace tq::cli
