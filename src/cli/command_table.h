#pragma once
// The table of headless commands: each row names a command, its usage, its options and the
// words it takes, and the one source of the help, the man page's checks and the completions.
// Each command lives in its own file and adds one row here; the parser (argument_parser.h)
// turns a command line into Arguments by the row.
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace tq::cli {

// What a value or an operand is, for the completions.
enum class Values {
    Any,         // nothing to offer
    File,        // a file name
    Folder,      // a folder name
    Port,        // a port name (COM1 .. COM10) or a device path
    Assignment,  // COMn=DEVICE
    Words,       // one of a list of words
    Command,     // a command's name
};

struct OptionDef {
    const char* names;           // "-o,--output": short names first, the long name last
    const char* value = nullptr;  // the value's name in the help ("FILE"); nullptr: a flag
    const char* help = "";       // may run over several lines ('\n')
    bool repeatable = false;     // may come more than once (each value kept, in order)
    Values values = Values::Any;
    const char* words = "";  // with Values::Words: the words, space-separated
    // The long name ("--output"), by which a command asks for its values.
    std::string_view longName() const;
};

// The words of a command that are no option (FILE, STEP ...), for the completions.
struct OperandDef {
    Values values = Values::Any;
    const char* words = "";  // offered besides (a subcommand, a picture's kind, test steps)
};

struct Command;

// A command line taken apart by a command's row: the operands in order (with everything after
// "--") and each option's values. A flag has one empty value for each time it was given.
class Arguments {
public:
    // The options of a command's row, or of the run (command nullptr).
    explicit Arguments(const Command& command);
    explicit Arguments(std::span<const OptionDef> options);

    const Command& command() const { return *command_; }
    std::span<const OptionDef> options() const { return options_; }
    std::vector<std::string> operands;

    // Every value given to the option with this long name, in order.
    const std::vector<std::string>& values(std::string_view longName) const;
    bool given(std::string_view longName) const { return !values(longName).empty(); }
    // The value of an option given at most once; nullopt when it was not given.
    std::optional<std::string> value(std::string_view longName) const;
    void add(std::string_view longName, std::string value);

    // The port of a command that talks to the terminal: --com, else COM3.
    std::string port() const;
    // Prints "usage: tq350 <command> <usage>" (and its details) on stderr; answers kExitUsage.
    int usage() const;
    // The same for a parse that answers an optional: prints the usage, answers nullopt.
    std::nullopt_t refuse() const {
        usage();
        return std::nullopt;
    }

private:
    const Command* command_ = nullptr;
    std::span<const OptionDef> options_;
    std::vector<std::pair<std::string, std::vector<std::string>>> values_;  // by long name
};

using CommandFn = int (*)(const Arguments& args);
// Whether the command takes args, as it decides before it does anything: nothing is opened,
// sent or written. True exactly when the command would not answer with a usage error, but for
// the few that only a file's content shows (a picture that needs --fit or --crop, a fleet list
// with a wrong row).
using CheckFn = bool (*)(const Arguments& args);

struct Command {
    const char* name;
    const char* usage;    // arguments, for the usage line and the help
    const char* summary;  // one line
    std::span<const OptionDef> options;
    OperandDef operands;
    CommandFn run;
    CheckFn check;
    const char* details = "";  // lines the usage line and the help add (test steps, sim faults)
};

std::span<const Command> commands();
const Command* findCommand(std::string_view name);

// The options that come before any command and hold for the whole run (--port, --trace,
// --lang).
std::span<const OptionDef> runOptions();
// The options that stand in a command's place: the window's (--demo, --screenshot DIR),
// --version and --help.
std::span<const OptionDef> programOptions();

inline constexpr const char* kDefaultPort = "COM3";

}  // namespace tq::cli
