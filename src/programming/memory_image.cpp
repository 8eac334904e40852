#include "programming/memory_image.h"

#include <algorithm>

#include "paramfile/file_bytes.h"

namespace tq {

bool looksLikeMemoryImage(std::string_view bytes) {
    return bytes.find_first_of(std::string_view("\x00\xFF", 2)) != std::string_view::npos;
}

std::optional<MemoryImage> memoryImageFromBytes(std::string_view bytes, const std::string& name, std::string& error) {
    MemoryImage image;
    if (bytes.size() == kMemoryImageBytes) {
        image.sectors = {0, 1, 2, 3, 4, 5, 6, 7};
    } else if (bytes.size() == kSectorSize) {
        image.sectors = {0};
    } else {
        error = name + " holds " + std::to_string(bytes.size()) + " bytes: a memory image holds 32768 (all eight "
                "sectors) or 4096 (sector 0)";
        return std::nullopt;
    }
    std::copy(bytes.begin(), bytes.end(), reinterpret_cast<char*>(image.memory.data()));
    return image;
}

std::optional<MemoryImage> loadMemoryImage(const std::string& path, std::string& error) {
    const auto bytes = readFileBytes(path);
    if (!bytes) {
        error = "cannot read " + path;
        return std::nullopt;
    }
    return memoryImageFromBytes(*bytes, path, error);
}

}  // namespace tq
