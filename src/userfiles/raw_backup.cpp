/*
 * Saves raw image bytes as files in the backups folder under the data folder, named by local time,
 * the terminal's Euser_id number and the kind. keepBackups wires this into the memoryRead and
 * sector0BeforeWrite hooks, so a backup is attempted each time they fire.
 */
#include "userfiles/raw_backup.h"

#include <cstdio>
#include <ctime>
#include <filesystem>
#include <string_view>

#include "image/field_codes.h"
#include "image/sector0_layout.h"
#include "paramfile/file_bytes.h"
#include "userfiles/user_folders.h"

namespace tq {
namespace {

// The terminal's own number, as the window shows it in Euser_id.
std::string userNumber(const ParamImage& sector0) {
    // Falls back to "unknown" when the layout has no Euser_id field.
    for (const layout::Field& f : layout::sector0Fields())
        if (f.name == "Euser_id")
            return codes::decodeIndividual(codes::getBigEndian(bytesAt(sector0, f.offset, f.width)));
    return "unknown";
}

std::string timeStamp() {
    std::time_t now = std::time(nullptr);
    std::tm parts{};
    localtime_r(&now, &parts);
    char text[32];
    // Local time as YYYYMMDD-HHMMSS, so names sort by when they were made.
    std::strftime(text, sizeof text, "%Y%m%d-%H%M%S", &parts);
    return text;
}

std::optional<std::string> keep(const ParamImage& sector0, std::string_view kind, std::string_view bytes) {
    const std::string folder = backupFolder();
    std::error_code ec;
    // The error is kept in ec and checked before writing, so a folder that cannot be made skips
    // the write and reports the failure.
    std::filesystem::create_directories(folder, ec);
    const std::string stem = folder + "/" + timeStamp() + "-" + userNumber(sector0) + "-" + std::string(kind);
    // Two jobs within one second keep two files.
    std::string path = stem + ".img";
    // The first free name wins: with stem.img taken the next is stem-2.img, then stem-3.img.
    for (int n = 2; isExistingFile(path); ++n) path = stem + "-" + std::to_string(n) + ".img";
    if (!ec && replaceFile(path, bytes)) return path;
    // The failure is reported only here, on stderr, and the caller gets nullopt.
    std::fprintf(stderr, "tq350: no backup kept: cannot write %s\n", path.c_str());
    return std::nullopt;
}

}  // namespace

std::string backupFolder() { return dataFolder() + "/backups"; }

std::optional<std::string> keepMemoryBackup(const TerminalMemory& memory) {
    return keep(memory[0], "memory", imageBytes(memory));
}

std::optional<std::string> keepSector0Backup(const ParamImage& sector0) {
    return keep(sector0, "sector0", imageBytes(sector0));
}

void keepBackups(TerminalHooks& hooks) {
    // The results are discarded, so a backup that cannot be written never stops the read or the
    // write itself.
    hooks.memoryRead = [](const TerminalMemory& memory) { (void)keepMemoryBackup(memory); };
    hooks.sector0BeforeWrite = [](const ParamImage& sector0) { (void)keepSector0Backup(sector0); };
}

}  // namespace tq
