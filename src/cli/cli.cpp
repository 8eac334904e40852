#include "cli/cli.h"

#include <cstdio>
#include <cstdlib>
#include <string>

#include "cli/command_table.h"
#include "cli/commands.h"
#include "lang/language.h"
#include "link/port_names.h"
#include "link/serial_trace.h"
#include "program_version.h"
#include "userfiles/language_config.h"
#include "userfiles/port_config.h"

namespace tq::cli {

int helpCommand(const std::vector<std::string>&) {
    std::printf("usage: tq350 [--port COMn=DEVICE]... [--trace FILE] [--lang en|zh] [command ...]\n");
    std::printf("       tq350                      start the window\n");
    std::printf("       tq350 --demo               start the window with a simulated terminal behind COM3\n");
    std::printf("       tq350 --screenshot DIR     render every page and dialog to PNG files\n");
    std::printf("       tq350 --version            print the program's version\n");
    for (const Command& c : commands())
        std::printf("       tq350 %s %s\n             %s\n", c.name, c.usage, c.summary);
    return 0;
}

bool helpArguments(const std::vector<std::string>&) { return true; }

namespace {

bool isLeadingOption(const std::string& arg) { return arg == "--port" || arg == "--trace" || arg == "--lang"; }

constexpr const char* kLangUsage = "tq350: --lang takes en or zh\n";

// The options that hold for the whole run, as given.
struct RunOptions {
    const std::string* trace = nullptr;
    const std::string* lang = nullptr;
    std::vector<const std::string*> ports;  // "NAME=DEVICE" each
    std::size_t first = 0;                  // where the command begins
};

// nullopt, after saying why, when one of them is wrong.
std::optional<RunOptions> leadingOptions(const std::vector<std::string>& args) {
    RunOptions o;
    for (; o.first < args.size() && isLeadingOption(args[o.first]); o.first += 2) {
        const bool hasValue = o.first + 1 < args.size() && !args[o.first + 1].empty();
        if (args[o.first] == "--trace" && hasValue && !o.trace) {
            o.trace = &args[o.first + 1];
        } else if (args[o.first] == "--trace") {
            std::fprintf(stderr, "tq350: --trace takes one FILE\n");
            return std::nullopt;
        } else if (args[o.first] == "--lang") {
            if (!hasValue || o.lang || !languageNamed(args[o.first + 1])) {
                std::fprintf(stderr, "%s", kLangUsage);
                return std::nullopt;
            }
            o.lang = &args[o.first + 1];
        } else if (hasValue && isPortAssignment(args[o.first + 1])) {
            o.ports.push_back(&args[o.first + 1]);
        } else {
            std::fprintf(stderr, "tq350: --port takes NAME=DEVICE, e.g. --port COM3=/dev/ttyUSB0\n");
            return std::nullopt;
        }
    }
    return o;
}

// The trace of this run: --trace FILE, else TQ350_TRACE; off when neither names a file.
bool startTrace(const std::string* option) {
    const char* env = std::getenv("TQ350_TRACE");
    const std::string path = option ? *option : env ? env : "";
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

const Command* findCommand(const std::string& name) {
    for (const Command& c : commands())
        if (name == c.name) return &c;
    return nullptr;
}

bool isVersionQuery(const std::vector<std::string>& args) { return args.size() == 1 && args[0] == "--version"; }
bool isHelpQuery(const std::string& arg) { return arg == "--help" || arg == "-h"; }

int unknownCommand(const std::string& name) {
    std::fprintf(stderr, "tq350: unknown command '%s' (try 'tq350 help')\n", name.c_str());
    return 2;
}

}  // namespace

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

std::size_t leadingOptionCount(const std::vector<std::string>& args) {
    std::size_t i = 0;
    while (i + 1 < args.size() && isLeadingOption(args[i])) i += 2;
    return i;
}

std::optional<int> run(const std::vector<std::string>& allArgs) {
    // Options that hold for the window and every command come first.
    const auto options = leadingOptions(allArgs);
    if (!options) return 2;
    for (const std::string* port : options->ports) (void)parsePortOverride(*port);
    if (!startTrace(options->trace)) return 2;
    loadRememberedPorts();
    const std::vector<std::string> args(allArgs.begin() + static_cast<long>(options->first), allArgs.end());
    if (!chooseLanguage(options->lang, args.empty())) return 2;
    if (args.empty()) return std::nullopt;
    if (const Command* c = findCommand(args[0])) return c->run({args.begin() + 1, args.end()});
    if (isHelpQuery(args[0])) return helpCommand({});
    if (isVersionQuery(args)) {
        std::printf("tq350 %s\n", std::string(kProgramVersion).c_str());
        return 0;
    }
    return unknownCommand(args[0]);
}

int checkArguments(const std::vector<std::string>& allArgs) {
    const auto options = leadingOptions(allArgs);
    if (!options) return 2;
    const std::vector<std::string> args(allArgs.begin() + static_cast<long>(options->first), allArgs.end());
    if (args.empty() || isHelpQuery(args[0]) || isVersionQuery(args)) return 0;
    const Command* c = findCommand(args[0]);
    if (!c) return unknownCommand(args[0]);
    return c->check({args.begin() + 1, args.end()}) ? 0 : 2;
}

}  // namespace tq::cli
