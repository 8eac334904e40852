#include "cli/terminal_session.h"

#include <cstdio>

#include "cli/exit_codes.h"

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

TerminalSession::TerminalSession(std::string port, ConsoleAnswers answers, std::FILE* out)
    : shell(std::move(answers), out), port_(std::move(port)) {}

TerminalContext TerminalSession::context() {
    return TerminalContext{model, state, shell, link, port_, localTimeNow, {}};
}

}  // namespace tq::cli
