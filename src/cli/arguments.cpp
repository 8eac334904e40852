/*
 * Arguments keeps, for each option in a command's row, its long name and every value given for it,
 * in the row's order. The parser fills it with add, and commands read it with values, value and
 * port. usage prints the command's usage line and its details to stderr and returns kExitUsage.
 */
#include <cassert>
#include <cstdio>

#include "cli/command_table.h"
#include "cli/exit_codes.h"

namespace tq::cli {

// The long name is the last comma-separated name: "-o,--output" gives "--output", and a single
// name is returned whole.
std::string_view OptionDef::longName() const {
    const std::string_view all = names;
    const std::size_t comma = all.rfind(',');
    return comma == std::string_view::npos ? all : all.substr(comma + 1);
}

Arguments::Arguments(const Command& command) : Arguments(command.options) { command_ = &command; }

Arguments::Arguments(std::span<const OptionDef> options) : options_(options) {
    for (const OptionDef& o : options) values_.emplace_back(std::string(o.longName()), std::vector<std::string>{});
}

const std::vector<std::string>& Arguments::values(std::string_view longName) const {
    for (const auto& [name, given] : values_)
        if (name == longName) return given;
    // Asking for a name the row lacks triggers the assert in debug builds; otherwise the result is
    // an empty list.
    assert(!"an option its row does not name");
    static const std::vector<std::string> none;
    return none;
}

std::optional<std::string> Arguments::value(std::string_view longName) const {
    const std::vector<std::string>& given = values(longName);
    if (given.empty()) return std::nullopt;
    // The last value given wins: "--com A --com B" gives B.
    return given.back();
}

// A name that is not in the row is dropped silently.
void Arguments::add(std::string_view longName, std::string value) {
    for (auto& [name, given] : values_)
        if (name == longName) given.push_back(std::move(value));
}

std::string Arguments::port() const { return value("--com").value_or(kDefaultPort); }

int Arguments::usage() const {
    std::string line = std::string("usage: tq350 ") + command_->name;
    // An empty usage or details string adds nothing to the output.
    if (*command_->usage) line += std::string(" ") + command_->usage;
    line += "\n";
    if (*command_->details) line += std::string(command_->details) + "\n";
    std::fputs(line.c_str(), stderr);
    return kExitUsage;
}

}  // namespace tq::cli
