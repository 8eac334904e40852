#pragma once
// What every command that talks to the terminal shares: the port option and a job context
// around a ConsoleShell, with the settings at their start-up values.
#include <cstdio>
#include <optional>
#include <string>
#include <vector>

#include "cli/command_table.h"
#include "cli/console_shell.h"
#include "link/serial_link.h"
#include "programming/terminal_context.h"
#include "settings/app_state.h"
#include "settings/settings_model.h"

namespace tq::cli {

// Whether args has exactly count operands, none of them empty (a file name each).
bool hasOperands(const Arguments& args, std::size_t count);

// The arguments "FILE [--com NAME]": the file and the port (--com, a CBComm name or a device
// path, else COM3; the device behind a name follows the port rule), or nullopt when they are
// anything else (no file, two files).
struct FileOnPort {
    std::string file;
    std::string port;
    ConsoleAnswers answers() const;  // the open dialog answers with the file
    // The window's open dialog hands over the whole path, so a check on the path's name sees
    // its folders too; the update commands hand over the same, however FILE was typed.
    ConsoleAnswers answersWithWholePath() const;
};
std::optional<FileOnPort> fileOnPort(const Arguments& args);

// A write keeps a raw backup of the sector 0 it changes (see userfiles/raw_backup.h).
class TerminalSession {
public:
    // out: where information and status texts go (errors always go to stderr).
    explicit TerminalSession(std::string port, ConsoleAnswers answers = {}, std::FILE* out = stdout);
    TerminalContext context();

    SettingsModel model;
    AppState state;
    ConsoleShell shell;
    SerialLink link;
    TerminalHooks hooks;

private:
    std::string port_;
};

}  // namespace tq::cli
