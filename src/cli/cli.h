#pragma once
// The headless commands: `tq350 <command> ...`.
#include <optional>
#include <string>
#include <vector>

namespace tq::cli {

// Runs the command named by args[0] (args exclude the program name), after the leading
// options that hold for the whole run ("--port COM3=/dev/ttyUSB0", repeatable; "--trace FILE",
// else TQ350_TRACE; "--lang en|zh", else TQ350_LANG) and with the remembered port mappings loaded. nullopt when no command is
// left, meaning: start the window. Otherwise the process exit code.
std::optional<int> run(const std::vector<std::string>& args);

// Sets the language of this run: the option's value when given, else TQ350_LANG, else for the
// window the choice remembered there, else Chinese; never the system's locale. False (after
// saying so) when the option names no language.
[[nodiscard]] bool chooseLanguage(const std::string* option, bool window);

// How many of args are those leading options (each with its value).
std::size_t leadingOptionCount(const std::vector<std::string>& args);

// Whether run would take args as a valid use, decided as run decides it before it does
// anything: no port is opened, nothing is sent, no file or setting is written, no option takes
// effect. 0 when it would go ahead (a command, or the window), 2 for a usage error. What is
// wrong may be printed on stderr.
int checkArguments(const std::vector<std::string>& args);

}  // namespace tq::cli
