#pragma once
// The table of headless commands. Each command lives in its own file and adds one row here.
#include <span>
#include <string>
#include <vector>

namespace tq::cli {

using CommandFn = int (*)(const std::vector<std::string>& args);  // args after the command name
// Whether the command takes args, as it decides before it does anything: nothing is opened,
// sent or written. True exactly when the command would not answer with a usage error, but for
// the few that only a file's content shows (a picture that needs --fit or --crop, a fleet list
// with a wrong row).
using CheckFn = bool (*)(const std::vector<std::string>& args);

struct Command {
    const char* name;
    const char* usage;    // arguments, for the help text
    const char* summary;  // one line
    CommandFn run;
    CheckFn check;
};

std::span<const Command> commands();

}  // namespace tq::cli
