/*
 * Turns the program's words into one action: the leading run options (--port, --trace, --lang) are
 * parsed and checked first, then the rest names a command from the table, a help or version query,
 * or nothing, which means the window. run and checkArguments share takeRunOptions and invoke, so a
 * check decides as a run would. The check path applies no port override, opens no trace and sets
 * no language, and invoke's checkOnly flag swaps printing and running for the row's check
 * function. Every refusal is printed on stderr and ends as kExitUsage.
 */
#include "cli/cli.h"

#include <cstdio>
#include <cstdlib>
#include <string>

#include "cli/argument_parser.h"
#include "cli/command_help.h"
#include "cli/command_table.h"
#include "cli/commands.h"
#include "cli/exit_codes.h"
#include "cli/nearest_name.h"
#include "lang/language.h"
#include "link/port_names.h"
#include "link/serial_trace.h"
#include "program_version.h"
#include "userfiles/language_config.h"
#include "userfiles/port_config.h"

namespace tq::cli {

// More than one operand is a usage error, none prints the whole list, and one must name a row of
// the table, else it gets the unknown-command message with its nearest match.
int helpCommand(const Arguments& args) {
    if (args.operands.size() > 1) return args.usage();
    if (args.operands.empty()) {
        std::fputs(commandList().c_str(), stdout);
        return kExitOk;
    }
    const Command* c = findCommand(args.operands[0]);
    if (!c) return unknownCommand(args.operands[0]);
    std::fputs(commandHelp(*c).c_str(), stdout);
    return kExitOk;
}

// Mirrors helpCommand: true for no operand or for one naming a command, so 'help raed' fails the
// check as it would fail the run.
bool helpArguments(const Arguments& args) {
    return args.operands.empty() || (args.operands.size() == 1 && findCommand(args.operands[0]));
}

namespace {

// Shared by sayWrong and chooseLanguage, so a bad --lang reads the same from both.
constexpr const char* kLangUsage = "tq350: --lang takes en or zh\n";

// What a run option says when it is given wrong; false.
bool sayWrong(std::string_view option) {
    // Any option other than --trace or --lang gets the --port message. Returns false so a caller
    // can fail in one return.
    if (option == "--trace") std::fprintf(stderr, "tq350: --trace takes one FILE\n");
    else if (option == "--lang") std::fputs(kLangUsage, stderr);
    else std::fprintf(stderr, "tq350: --port takes NAME=DEVICE, e.g. --port COM3=/dev/ttyUSB0\n");
    return false;
}

// The options that hold for the whole run, and the rest of the words (the command first).
// False, after saying why, when one of them is wrong.
bool takeRunOptions(const std::vector<std::string>& words, Arguments& options, std::vector<std::string>& rest) {
    ParseFault fault;
    // A parse fault that names no option is reported as a --port fault.
    if (parseRunOptions(words, options, rest, fault) != Parsed::Ok)
        return sayWrong(fault.option.empty() ? "--port" : fault.option);
    // The parser only splits the words. Each --port value is checked here to be an assignment and
    // --lang to name a language, so checkArguments refuses them too without touching a port or a
    // setting; --trace is checked only when startTrace opens its file.
    for (const std::string& port : options.values("--port"))
        if (!isPortAssignment(port)) return sayWrong("--port");
    if (const auto lang = options.value("--lang"); lang && !languageNamed(*lang)) return sayWrong("--lang");
    return true;
}

// The trace of this run: --trace FILE, else TQ350_TRACE; off when neither names a file.
bool startTrace(const std::optional<std::string>& option) {
    const char* env = std::getenv("TQ350_TRACE");
    // The option wins over the environment, and an empty TQ350_TRACE counts as unset: --trace
    // a.log with TQ350_TRACE=b.log traces into a.log.
    const std::string path = option ? *option : env ? env : "";
    // Any earlier trace is dropped first, so a run without a trace, or one whose file cannot be
    // opened, traces nothing.
    setSerialTrace(nullptr);
    if (path.empty()) return true;
    auto trace = SerialTrace::open(path);
    if (!trace) {
        std::fprintf(stderr, "tq350: cannot write the serial trace %s\n", path.c_str());
        return false;
    }
    setSerialTrace(std::move(trace));
    return true;
}

// Only a lone --version counts; '--version x' falls through to findCommand and is reported as an
// unknown option.
bool isVersionQuery(const std::vector<std::string>& args) { return args.size() == 1 && args[0] == "--version"; }
bool isHelpQuery(const std::string& arg) { return arg == "--help" || arg == "-h"; }

// Says what is wrong with a command's words: the usage line, then an option it does not know
// with the one most likely meant.
int refuse(const Arguments& args, const ParseFault& fault) {
    // Printed even with checkOnly, so a wrong command line is reported either way.
    args.usage();
    if (!fault.unknown.empty()) {
        std::string line = "tq350 " + std::string(args.command().name) + ": unknown option '" + fault.unknown + "'";
        if (!fault.suggestion.empty()) line += " (did you mean '" + fault.suggestion + "'?)";
        std::fprintf(stderr, "%s\n", line.c_str());
    }
    return kExitUsage;
}

// Runs the command named by words[0], or with checkOnly only decides whether it would take them.
int invoke(const std::vector<std::string>& words, bool checkOnly) {
    // words must not be empty; run and checkArguments call this only when a word is left. -h or
    // --help first answers the list whatever follows; with checkOnly nothing is printed and only
    // the exit code is decided.
    if (isHelpQuery(words[0])) return checkOnly ? kExitOk : (std::fputs(commandList().c_str(), stdout), kExitOk);
    if (isVersionQuery(words)) return checkOnly ? kExitOk : (std::printf("tq350 %s\n", std::string(kProgramVersion).c_str()), kExitOk);
    const Command* c = findCommand(words[0]);
    if (!c) return unknownCommand(words[0]);
    Arguments args(*c);
    ParseFault fault;
    // The row's own options parse the words after the command's name; a command's --help is
    // answered before its check or run sees anything.
    switch (parseArguments({words.begin() + 1, words.end()}, args, fault)) {
        case Parsed::Help:
            if (!checkOnly) std::fputs(commandHelp(*c).c_str(), stdout);
            return kExitOk;
        case Parsed::Wrong:
            return refuse(args, fault);
        case Parsed::Ok:
            break;
    }
    if (checkOnly) return c->check(args) ? kExitOk : kExitUsage;
    return c->run(args);
}

}  // namespace

// A word starting with '-' is matched against the options that may stand first (program and run
// options), any other word against the command names; when nearestName finds nothing, the hint
// points to 'tq350 help'.
int unknownCommand(const std::string& name) {
    std::vector<std::string> known;
    if (name.starts_with('-')) {
        for (const OptionDef& o : programOptions()) known.emplace_back(o.longName());
        for (const OptionDef& o : runOptions()) known.emplace_back(o.longName());
    } else {
        for (const Command& c : commands()) known.emplace_back(c.name);
    }
    const std::string nearest = nearestName(name, known);
    const std::string hint = nearest.empty() ? "try 'tq350 help'" : "did you mean '" + nearest + "'?";
    std::fprintf(stderr, "tq350: unknown %s '%s' (%s)\n", name.starts_with('-') ? "option" : "command", name.c_str(),
                 hint.c_str());
    return kExitUsage;
}

// An unknown --lang fails the run, while an unknown TQ350_LANG only warns and falls through; an
// empty TQ350_LANG counts as unset. The remembered choice is asked for only when window is true.
bool chooseLanguage(const std::string* option, bool window) {
    const char* env = std::getenv("TQ350_LANG");
    std::optional<Language> chosen;
    if (option) {
        chosen = languageNamed(*option);
        if (!chosen) {
            std::fprintf(stderr, "%s", kLangUsage);
            return false;
        }
    } else if (env && *env) {
        chosen = languageNamed(env);
        if (!chosen) std::fprintf(stderr, "tq350: TQ350_LANG=%s names no language (en or zh); ignored\n", env);
    }
    if (!chosen && window) chosen = rememberedLanguage();
    setLanguage(chosen.value_or(Language::Chinese));
    return true;
}

// Counts words from the start while each is a run option's long name followed by its value, or
// name=value in one word. With --port COM3=/dev/ttyUSB0 --trace=t.log read the count is 3. It
// stops at the first other word, and at a separate-form option with no word after it, which is
// then not counted.
std::size_t leadingOptionCount(const std::vector<std::string>& args) {
    std::size_t i = 0;
    while (i < args.size()) {
        const std::string& a = args[i];
        const OptionDef* taken = nullptr;
        bool joined = false;  // "--trace=FILE"
        for (const OptionDef& o : runOptions()) {
            if (a == o.longName()) taken = &o;
            else if (a.starts_with(std::string(o.longName()) + "=")) taken = &o, joined = true;
        }
        if (!taken || (!joined && i + 1 >= args.size())) break;
        i += joined ? 1 : 2;
    }
    return i;
}

std::optional<int> run(const std::vector<std::string>& allArgs) {
    // Options that hold for the window and every command come first.
    Arguments options(runOptions());
    std::vector<std::string> args;
    if (!takeRunOptions(allArgs, options, args)) return kExitUsage;
    // Runs only after every run option has passed its check, so no override is applied for a
    // command line that is refused; the form was already checked by isPortAssignment.
    for (const std::string& port : options.values("--port")) (void)parsePortOverride(port);
    if (!startTrace(options.value("--trace"))) return kExitUsage;
    loadRememberedPorts();
    const auto lang = options.value("--lang");
    // window is true only when no command word is left, so only the window falls back to the
    // remembered language.
    if (!chooseLanguage(lang ? &*lang : nullptr, args.empty())) return kExitUsage;
    if (args.empty()) return std::nullopt;
    return invoke(args, false);
}

// run's parsing without its effects: no override, trace, remembered ports or language. No word
// left means the window, which is accepted.
int checkArguments(const std::vector<std::string>& allArgs) {
    Arguments options(runOptions());
    std::vector<std::string> args;
    if (!takeRunOptions(allArgs, options, args)) return kExitUsage;
    return args.empty() ? kExitOk : invoke(args, true);
}

}  // namespace tq::cli
