#include "cli/cli.h"

#include <cstdio>
#include <cstdlib>

#include "cli/command_table.h"
#include "cli/commands.h"
#include "lang/language.h"
#include "link/port_names.h"
#include "link/serial_trace.h"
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

namespace {

bool isLeadingOption(const std::string& arg) { return arg == "--port" || arg == "--trace" || arg == "--lang"; }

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

}  // namespace

bool chooseLanguage(const std::string* option, bool window) {
    const char* env = std::getenv("TQ350_LANG");
    std::optional<Language> chosen;
    if (option) {
        chosen = languageNamed(*option);
        if (!chosen) {
            std::fprintf(stderr, "tq350: --lang takes en or zh\n");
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
    const std::string* trace = nullptr;
    const std::string* lang = nullptr;
    std::size_t first = 0;
    for (; first < allArgs.size() && isLeadingOption(allArgs[first]); first += 2) {
        const bool hasValue = first + 1 < allArgs.size() && !allArgs[first + 1].empty();
        if (allArgs[first] == "--trace" && hasValue && !trace) {
            trace = &allArgs[first + 1];
        } else if (allArgs[first] == "--trace") {
            std::fprintf(stderr, "tq350: --trace takes one FILE\n");
            return 2;
        } else if (allArgs[first] == "--lang") {
            if (!hasValue || lang) {
                std::fprintf(stderr, "tq350: --lang takes en or zh\n");
                return 2;
            }
            lang = &allArgs[first + 1];
        } else if (!hasValue || !parsePortOverride(allArgs[first + 1])) {
            std::fprintf(stderr, "tq350: --port takes NAME=DEVICE, e.g. --port COM3=/dev/ttyUSB0\n");
            return 2;
        }
    }
    if (!startTrace(trace)) return 2;
    loadRememberedPorts();
    const std::vector<std::string> args(allArgs.begin() + static_cast<long>(first), allArgs.end());
    if (!chooseLanguage(lang, args.empty())) return 2;
    if (args.empty()) return std::nullopt;
    for (const Command& c : commands())
        if (args[0] == c.name) return c.run({args.begin() + 1, args.end()});
    if (args[0] == "--help" || args[0] == "-h") return helpCommand({});
    if (args[0] == "--version" && args.size() == 1) {
        std::printf("tq350 %s\n", TQ350_VERSION);
        return 0;
    }
    std::fprintf(stderr, "tq350: unknown command '%s' (try 'tq350 help')\n", args[0].c_str());
    return 2;
}

}  // namespace tq::cli
