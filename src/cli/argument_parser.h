#pragma once
// Takes a command line apart by a row of the command table, with CLI11 (the only place that
// knows it): options anywhere among the operands, "--opt value" and "--opt=value", short names
// ("-o FILE", "-oFILE", "-y"), "--" before operands that begin with a dash, and -h / --help.
// It decides only the form; what the values mean is for each command.
#include <span>
#include <string>
#include <vector>

#include "cli/command_table.h"

namespace tq::cli {

enum class Parsed { Ok, Help, Wrong };

// What made a command line wrong, for its message.
struct ParseFault {
    std::string unknown;     // an option the row does not name, as given ("--outptu")
    std::string suggestion;  // the option it most likely meant, or empty
    std::string option;      // else the long name of an option given wrong (no value, an empty
                             // one, a value on a flag, twice where once is the rule), or empty
};

// The words after the command's name, into args (made for the command's row).
Parsed parseArguments(const std::vector<std::string>& words, Arguments& args, ParseFault& fault);

// The options of the run (runOptions()) at the start of words, into args; the rest of the
// words (the command and what follows, or an option they do not name) into rest, in order.
Parsed parseRunOptions(const std::vector<std::string>& words, Arguments& args, std::vector<std::string>& rest,
                       ParseFault& fault);

}  // namespace tq::cli
