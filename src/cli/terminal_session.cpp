/*
 * Holds the argument checks shared by the terminal commands, and a session that gathers a console
 * shell, model, state, link, port and hooks into one TerminalContext. Backup keeping is installed
 * on the hooks at construction.
 */
#include "cli/terminal_session.h"

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <system_error>

#include "cli/exit_codes.h"
#include "userfiles/raw_backup.h"

namespace tq::cli {

bool hasOperands(const Arguments& args, std::size_t count) {
    // Exactly count operands, none of them empty, so "" given as FILE is refused like a missing
    // one.
    return args.operands.size() == count &&
           std::none_of(args.operands.begin(), args.operands.end(), [](const std::string& o) { return o.empty(); });
}

std::optional<FileOnPort> fileOnPort(const Arguments& args) {
    if (!hasOperands(args, 1)) return std::nullopt;
    return FileOnPort{args.operands[0], args.port()};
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
    // If absolute fails, the path is kept as given.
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
