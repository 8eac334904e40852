#pragma once
// The table of headless commands. Each command lives in its own file and adds one row here.
#include <span>
#include <string>
#include <vector>

namespace tq::cli {

using CommandFn = int (*)(const std::vector<std::string>& args);  // args after the command name

struct Command {
    const char* name;
    const char* usage;    // arguments, for the help text
    const char* summary;  // one line
    CommandFn run;
};

std::span<const Command> commands();

}  // namespace tq::cli
