/*
 * Builds the help texts from the command table: the list of program options, commands and run
 * options, and one command's usage, details, summary and options. Option rows go through table,
 * which puts the help texts in one column and continues multi-line help under its first line.
 */
#include "cli/command_help.h"

#include <algorithm>
#include <vector>

namespace tq::cli {
namespace {

constexpr std::size_t kWidestColumn = 30;  // longer synopses put their help on the next line

struct Line {
    std::string synopsis;
    std::string help;
};

// "  -o, --output FILE   help", the help's later lines under its first.
std::string table(const std::vector<Line>& lines) {
    // The column is the longest synopsis of at most 30 characters. Synopses of 9 and 10 characters
    // give column 10 and indent 14, and the 9-character one is padded with 3 spaces; a synopsis
    // over 30 starts its help on the next line at the indent, and if every synopsis is over 30 the
    // column is 0 and the indent 4.
    std::size_t column = 0;
    for (const Line& l : lines)
        if (l.synopsis.size() <= kWidestColumn) column = std::max(column, l.synopsis.size());
    const std::string indent(2 + column + 2, ' ');
    std::string out;
    for (const Line& l : lines) {
        out += "  " + l.synopsis;
        if (l.synopsis.size() > column) out += "\n" + indent;
        else out += std::string(column - l.synopsis.size() + 2, ' ');
        for (char c : l.help) out += c == '\n' ? "\n" + indent : std::string(1, c);
        out += "\n";
    }
    return out;
}

}  // namespace

std::string optionSynopsis(const OptionDef& option) {
    std::string names = option.names;
    // The search resumes two past each comma, past the inserted space: "-o,--output" with value
    // FILE.ini becomes "-o, --output FILE.ini"; a flag gets no value.
    for (std::size_t at = names.find(','); at != std::string::npos; at = names.find(',', at + 2))
        names.replace(at, 1, ", ");
    return option.value ? names + " " + option.value : names;
}

std::string commandList() {
    std::string out = "usage: tq350 [--port COMn=DEVICE]... [--trace FILE] [--lang en|zh] [command ...]\n";
    out += "       tq350                      start the window\n";
    for (const OptionDef& o : programOptions()) {
        const std::string synopsis = optionSynopsis(o);
        if (synopsis.starts_with("-h")) continue;  // this very list
        // Pads a synopsis to 20 characters, with at least one space, then adds one more:
        // "--version" (9) gets 12 spaces.
        out += "       tq350 " + synopsis + std::string(synopsis.size() < 20 ? 20 - synopsis.size() : 1, ' ') + " " +
               o.help + "\n";
    }
    for (const Command& c : commands())
        out += std::string("       tq350 ") + c.name + " " + c.usage + "\n             " + c.summary + "\n";
    std::vector<Line> options;
    for (const OptionDef& o : runOptions()) options.push_back({optionSynopsis(o), o.help});
    out += "\noptions before the command:\n" + table(options);
    out += "\n'tq350 COMMAND --help' prints a command's options.\n";
    return out;
}

std::string commandHelp(const Command& command) {
    std::string out = std::string("usage: tq350 ") + command.name;
    // An empty usage or details string is left out; both must be non-null, as they are
    // dereferenced.
    if (*command.usage) out += std::string(" ") + command.usage;
    out += "\n";
    if (*command.details) out += std::string(command.details) + "\n";
    out += std::string("\n") + command.summary + "\n\noptions:\n";
    std::vector<Line> options;
    for (const OptionDef& o : command.options) options.push_back({optionSynopsis(o), o.help});
    // Each command gets a -h, --help row, which its own option list does not hold.
    options.push_back({"-h, --help", "print this help"});
    return out + table(options);
}

}  // namespace tq::cli
