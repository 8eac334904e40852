#pragma once
// One side of a comparison taken from a file: a parameter file (its settings) or a backup
// image of all eight sectors (its memory), told apart by the bytes, as `tq350 diff` and the
// page's compare take them.
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "programming/settings_diff.h"
#include "programming/terminal_memory.h"
#include "settings/settings_model.h"
#include "shell/shell.h"

namespace tq {

struct ComparedFile {
    std::unique_ptr<SettingsModel> settings;
    bool testPage = false;  // the file holds the test page's keys
    std::optional<TerminalMemory> memory;

    ComparedSide side() const;
};

enum class ComparedFileLoad {
    Ok,
    NotParamFile,  // the reason has been shown
    NotWholeImage,  // a memory image, but not of all eight sectors: error says why (in English)
};

ComparedFileLoad comparedFileFromBytes(std::string_view bytes, const std::string& path, Shell& shell, ComparedFile& out,
                                       std::string& error);

}  // namespace tq
