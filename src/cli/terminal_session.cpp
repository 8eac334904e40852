#include "cli/terminal_session.h"

#include <cstdio>
#include <filesystem>
#include <system_error>

#include "cli/exit_codes.h"
#include "userfiles/raw_backup.h"

namespace tq::cli {

int usage(const char* text) {
    std::fprintf(stderr, "usage: tq350 %s\n", text);
    return kExitUsage;
}

bool takeComOption(std::vector<std::string>& args, std::string& port) {
    bool seen = false;
    for (std::size_t i = 0; i < args.size();) {
        if (args[i] != "--com") {
            ++i;
            continue;
        }
        if (seen || i + 1 >= args.size() || args[i + 1].empty()) return false;
        port = args[i + 1];
        seen = true;
        args.erase(args.begin() + static_cast<long>(i), args.begin() + static_cast<long>(i) + 2);
    }
    return true;
}

std::optional<FileOnPort> fileOnPort(std::vector<std::string> args) {
    FileOnPort out{"", kDefaultPort};
    if (!takeComOption(args, out.port) || args.size() != 1 || args[0].empty() || args[0][0] == '-')
        return std::nullopt;
    out.file = args[0];
    return out;
}

ConsoleAnswers FileOnPort::answers() const {
    ConsoleAnswers a;
    a.openPath = file;
    return a;
}

ConsoleAnswers FileOnPort::answersWithWholePath() const {
    ConsoleAnswers a = answers();
    std::error_code error;
    const std::filesystem::path whole = std::filesystem::absolute(file, error);
    if (!error) a.openPath = whole.string();
    return a;
}

TerminalSession::TerminalSession(std::string port, ConsoleAnswers answers, std::FILE* out)
    : shell(std::move(answers), out), port_(std::move(port)) {
    keepBackups(hooks);
}

TerminalContext TerminalSession::context() {
    return TerminalContext{model, state, shell, link, port_, localTimeNow, hooks};
}

}  // namespace tq::cli
