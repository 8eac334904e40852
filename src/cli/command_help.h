#pragma once
// The help texts, made from the command table: the list of commands (tq350 help) and one
// command's usage and options (tq350 COMMAND --help, tq350 help COMMAND).
#include <string>

#include "cli/command_table.h"

namespace tq::cli {

std::string commandList();
std::string commandHelp(const Command& command);

// An option as the help names it: "-o, --output FILE.ini".
std::string optionSynopsis(const OptionDef& option);

}  // namespace tq::cli
