#pragma once
// The terminal's whole memory kept in a file: the eight sectors one after another, 32 KiB.
#include <cstddef>
#include <string_view>

#include "programming/terminal_memory.h"

namespace tq {

inline constexpr std::size_t kMemoryImageBytes = kSectorSize * kTerminalSectors;

// True for 32 KiB that no parameter file could be: a parameter file is GBK text, which never
// holds the byte 0x00 or 0xFF, while a memory always does (zero-padded texts, erased flash).
bool isMemoryImage(std::string_view bytes);

// The sectors of an image; bytes must be kMemoryImageBytes long.
TerminalMemory memoryFromImage(std::string_view bytes);

}  // namespace tq
