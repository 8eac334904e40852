/*
 * Reads and rewrites the user's tq350.ini in the config folder. Each setter goes through
 * setUserConfigValues, which reads the whole file, changes keys in an IniDocument and replaces the
 * file with its bytes, so other sections and keys are kept.
 */
#include "userfiles/user_config.h"

#include <filesystem>

#include "paramfile/file_bytes.h"
#include "userfiles/user_folders.h"

namespace tq {

std::string userConfigPath() { return configFolder() + "/tq350.ini"; }

// A missing or unreadable file reads as an empty document.
IniDocument readUserConfig() { return IniDocument(readFileBytes(userConfigPath()).value_or("")); }

bool setUserConfigValue(std::string_view section, std::string_view key, std::string_view value, IniDocument* written) {
    return setUserConfigValues(section, {{std::string(key), std::string(value)}}, written);
}

bool setUserConfigValues(std::string_view section, const std::vector<std::pair<std::string, std::string>>& values,
                         IniDocument* written) {
    const auto bytes = readFileBytes(userConfigPath());
    // A file that exists but cannot be read stops the write, because a document built from nothing
    // would replace what the file holds.
    if (!bytes && isExistingFile(userConfigPath())) return false;  // would lose what it holds
    IniDocument config(bytes.value_or(""));
    for (const auto& [key, value] : values)
        if (!config.setValue(section, key, value)) return false;  // a line break would add keys of its own
    std::error_code ec;
    // The error from making the folder is not checked; only the result of replaceFile decides the
    // outcome.
    std::filesystem::create_directories(configFolder(), ec);
    if (!replaceFile(userConfigPath(), config.bytes())) return false;
    // The caller gets the document exactly as written, without reading the file again.
    if (written) *written = std::move(config);
    return true;
}

}  // namespace tq
