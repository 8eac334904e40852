#pragma once
// The commands the simulated terminal understands: one row each. A later command is one
// more row and one handler.
#include <span>
#include <string_view>

namespace tq::sim {

class Terminal;

enum class Match { Exact, Prefix };  // Prefix: the rest of the token is the handler's argument

struct CommandRow {
    std::string_view pattern;  // the token without its '\r'
    Match match;
    std::string_view key;      // the name faults use; one key may serve several patterns
    void (*run)(Terminal& t, std::string_view argument);
};

std::span<const CommandRow> commandTable();

// The row for a token (exact rows first, then the longest prefix), or nullptr.
const CommandRow* findCommand(std::string_view token);

}  // namespace tq::sim
