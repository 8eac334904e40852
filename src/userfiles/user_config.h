#pragma once
// <config folder>/tq350.ini: the choices this person made, one section each ([ports] for the
// port mappings, [window] for the window's language).
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "paramfile/ini_document.h"

namespace tq {

std::string userConfigPath();

// The file as it stands; empty when it is missing or unreadable.
IniDocument readUserConfig();

// Sets key in section and writes the file at once, atomically. False when the file could not
// be read or written; nothing has changed then. On success `written` (if given) is the file.
[[nodiscard]] bool setUserConfigValue(std::string_view section, std::string_view key, std::string_view value,
                                      IniDocument* written = nullptr);
// Several keys of one section in one write.
[[nodiscard]] bool setUserConfigValues(std::string_view section,
                                       const std::vector<std::pair<std::string, std::string>>& values,
                                       IniDocument* written = nullptr);

}  // namespace tq
