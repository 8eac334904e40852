#pragma once
// What `tq350 write` takes beside its file: settings to change after loading it (--set), a
// read-back of what was written (--verify) and a look at what the write would change, without
// writing (--dry-run).
#include <optional>
#include <string>
#include <vector>

#include "programming/setting_input.h"
#include "programming/terminal_context.h"

namespace tq::cli {

struct WriteOptions {
    std::vector<Assignment> settings;
    bool dryRun = false;
    bool verify = false;
};

// Takes "--dry-run", "--verify" and every "--set KEY=VALUE" out of args, each value checked as the
// window's field checks it. nullopt after printing why: the usage line, or the refused
// setting with its rule.
std::optional<WriteOptions> takeWriteOptions(std::vector<std::string>& args, const char* usageText);

// Reads the terminal and prints what writing ctx.model would change, one line a setting;
// writes nothing. The exit status: 0 when read, 1 when the read failed.
int printDryRun(TerminalContext& ctx);

}  // namespace tq::cli
