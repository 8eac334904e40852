/*
 * Turns raw bytes into a MemoryImage by their size alone. Exactly 32768 bytes fill all eight
 * sectors; exactly 4096 fill sector 0 and leave the rest zero. loadMemoryImage caps the read at
 * the whole memory's size, so a larger file fails in the read itself.
 */
#include "programming/memory_image.h"

#include <algorithm>

#include "paramfile/file_bytes.h"

namespace tq {

bool looksLikeMemoryImage(std::string_view bytes) {
    // The length 2 is needed because the literal begins with a NUL, which would end a plain C
    // string.
    return bytes.find_first_of(std::string_view("\x00\xFF", 2)) != std::string_view::npos;
}

namespace {

std::string wrongSize(const std::string& name, long long size) {
    return name + " holds " + std::to_string(size) + " bytes: a memory image holds 32768 (all eight sectors) or 4096 "
                  "(sector 0)";
}

}  // namespace

std::optional<MemoryImage> memoryImageFromBytes(std::string_view bytes, const std::string& name, std::string& error) {
    MemoryImage image;
    if (bytes.size() == kMemoryImageBytes) {
        image.sectors = {0, 1, 2, 3, 4, 5, 6, 7};
    } else if (bytes.size() == kSectorSize) {
        image.sectors = {0};
    } else {
        error = wrongSize(name, static_cast<long long>(bytes.size()));
        return std::nullopt;
    }
    // The sectors list records which sectors the copy filled, so callers can tell a sector-0 image
    // from a whole one.
    std::copy(bytes.begin(), bytes.end(), reinterpret_cast<char*>(image.memory.data()));
    return image;
}

std::optional<MemoryImage> loadMemoryImage(const std::string& path, std::string& error) {
    // No image is larger than the whole memory: a larger file is refused by its size, unread.
    const FileContents file = readFile(path, kMemoryImageBytes);
    if (file.error == ReadError::TooLarge) error = wrongSize(path, file.size);
    else if (file.error == ReadError::NotAFile) error = "cannot read " + path + ": not a file";
    else if (file.error != ReadError::None) error = "cannot read " + path;
    if (file.error != ReadError::None) return std::nullopt;
    return memoryImageFromBytes(file.bytes, path, error);
}

}  // namespace tq
