/*
 * Keeps the recent-file list in the [recent] section of the user config as keys file1 to file10,
 * read back in key order. rememberRecentFile reads the current list, moves the path to the front
 * and rewrites every key in one write through setUserConfigValues.
 */
#include "userfiles/recent_files.h"

#include <algorithm>

#include "userfiles/user_config.h"

namespace tq {
namespace {

constexpr std::string_view kSection = "recent";

// Keys count from one: index 0 is file1 and index 9 is file10.
std::string keyOf(int i) { return "file" + std::to_string(i + 1); }

}  // namespace

std::vector<std::string> recentFiles() {
    const IniDocument config = readUserConfig();
    std::vector<std::string> files;
    for (int i = 0; i < kRecentFiles; ++i) {
        auto path = config.value(kSection, keyOf(i));
        // Missing or empty keys are skipped, and a path repeated under a later key is kept only
        // where it first appears. A gap, such as no file3, does not end the list.
        if (path && !path->empty() && std::find(files.begin(), files.end(), *path) == files.end())
            files.push_back(std::move(*path));
    }
    return files;
}

bool rememberRecentFile(const std::string& path) {
    // A path with a line break is refused before anything is read or written.
    if (path.empty() || path.find_first_of("\r\n") != std::string::npos) return false;
    std::vector<std::string> files = recentFiles();
    files.erase(std::remove(files.begin(), files.end(), path), files.end());
    files.insert(files.begin(), path);
    // With ten paths remembered and a new path added, the oldest one, now at index 10, is dropped.
    files.resize(std::min<std::size_t>(files.size(), kRecentFiles));
    std::vector<std::pair<std::string, std::string>> keys;
    for (std::size_t i = 0; i < files.size(); ++i) keys.emplace_back(keyOf(static_cast<int>(i)), files[i]);
    return setUserConfigValues(kSection, keys);
}

}  // namespace tq
