/*
 * Builds the Chinese status texts for file jobs by putting a fixed phrase before the last
 * component of the path.
 */
#include "programming/file_status.h"

namespace tq {
namespace {

// Only '/' separates components; a path without one is returned whole.
std::string fileName(std::string_view path) {
    const std::size_t slash = path.find_last_of('/');
    return std::string(slash == std::string_view::npos ? path : path.substr(slash + 1));
}

}  // namespace

std::string loadedStatus(std::string_view path) { return "文件已读取: " + fileName(path); }

std::string savedStatus(std::string_view path) { return "文件已存盘: " + fileName(path); }

std::string planExportedStatus(std::string_view path) { return "信道表已导出: " + fileName(path); }

std::string planImportedStatus(const PlanImport& import) {
    return "已导入" + std::to_string(import.channels) + "个信道: " + fileName(import.path);
}

// Trailing slashes are dropped first, so "out/records/" is shown as "records".
std::string recordsExportedStatus(std::string_view folder) {
    while (folder.size() > 1 && folder.ends_with('/')) folder.remove_suffix(1);
    return "记录已导出: " + fileName(folder);
}

}  // namespace tq
