#pragma once
// What a comparison compares the settings with: a parameter file, a memory image of all eight
// sectors (a backup) or the terminal, loaded as `tq350 diff` and the window's "对比..." load it.
#include <memory>
#include <optional>
#include <string>

#include "programming/settings_diff.h"
#include "programming/terminal_context.h"
#include "programming/terminal_memory.h"
#include "settings/settings_model.h"

namespace tq {

class Shell;

struct LoadedSide {
    std::unique_ptr<SettingsModel> settings;  // a parameter file's, as loading sets them
    bool testPage = false;                    // the file holds the test page's settings
    std::optional<TerminalMemory> memory;     // an image's or the terminal's

    ComparedSide compared() const;
};

// A parameter file (every key, the test page's included) or a memory image of all eight sectors,
// told apart by their bytes. False after the reason has been shown through shell.
[[nodiscard]] bool loadComparedFile(const std::string& name, Shell& shell, LoadedSide& side);

// The terminal's memory, read as a read does (notice and messages) and sending no write command.
// False after the reason has been shown.
[[nodiscard]] bool readComparedTerminal(TerminalContext& ctx, LoadedSide& side);

}  // namespace tq
