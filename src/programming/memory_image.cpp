#include "programming/memory_image.h"

#include <algorithm>

namespace tq {

bool isMemoryImage(std::string_view bytes) {
    return bytes.size() == kMemoryImageBytes &&
           bytes.find_first_of(std::string_view("\x00\xFF", 2)) != std::string_view::npos;
}

TerminalMemory memoryFromImage(std::string_view bytes) {
    TerminalMemory memory{};
    for (std::size_t s = 0; s < memory.size(); ++s)
        std::copy_n(bytes.begin() + static_cast<long>(s * kSectorSize), kSectorSize, memory[s].begin());
    return memory;
}

}  // namespace tq
