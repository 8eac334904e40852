#pragma once
// The parameter files this person opened or saved last, newest first, kept in the user's
// tq350.ini:
//
//   [recent]
//   file1=/home/tech/site-a.ini
//   file2=...
#include <string>
#include <vector>

namespace tq {

inline constexpr int kRecentFiles = 10;

// The remembered files, newest first, at most kRecentFiles; none when nothing is remembered.
std::vector<std::string> recentFiles();

// Puts path first (once), keeps the ten newest, and writes the file at once; false when it
// cannot be written (the list is then as it was).
[[nodiscard]] bool rememberRecentFile(const std::string& path);

}  // namespace tq
