#pragma once
// Whole-file reading and replacing for the parameter files.
#include <optional>
#include <string>
#include <string_view>

namespace tq {

// True when path names an existing regular file (following links); folders do not count.
bool isExistingFile(const std::string& path);

// The file's bytes, or nullopt when it cannot be read.
std::optional<std::string> readFileBytes(const std::string& path);

// Writes bytes to a new file beside path and renames it over path, so a crash, a full disk or
// a kill part-way leaves the old file whole. An existing file keeps its permissions; one that
// may not be written is refused. False on failure, with path exactly as it was.
bool replaceFile(const std::string& path, std::string_view bytes);

}  // namespace tq
