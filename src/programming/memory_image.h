#pragma once
// The terminal's memory kept raw in a file: all eight sectors one after another (32 KiB, as
// `tq350 backup` and every read keep them) or sector 0 alone (4 KiB, as a write keeps it).
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "programming/terminal_memory.h"

namespace tq {

inline constexpr std::size_t kMemoryImageBytes = kSectorSize * kTerminalSectors;

struct MemoryImage {
    TerminalMemory memory{};
    std::vector<int> sectors;  // the sectors the file holds
};

// True for bytes no parameter file could be: a parameter file is text, which never holds the
// byte 0x00 or 0xFF, while a memory always does (zero-padded texts, erased flash).
bool looksLikeMemoryImage(std::string_view bytes);

// The sectors in bytes, or nullopt with the reason (naming `name`) when their size is neither.
std::optional<MemoryImage> memoryImageFromBytes(std::string_view bytes, const std::string& name, std::string& error);

// The same from a file; nullopt with the reason when it cannot be read or has another size.
std::optional<MemoryImage> loadMemoryImage(const std::string& path, std::string& error);

}  // namespace tq
