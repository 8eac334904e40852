#pragma once
// The terminal's whole parameter memory as one read delivers it: eight sectors of 4096 bytes.
#include <array>
#include <string_view>
#include <vector>

#include "image/param_image.h"

namespace tq {

inline constexpr int kTerminalSectors = 8;
using TerminalMemory = std::array<ParamImage, kTerminalSectors>;
static_assert(sizeof(TerminalMemory) == kTerminalSectors * kSectorSize, "sectors lie end to end");

// The bytes of a sector, or of the whole memory as one image with sector 0 first.
template <class Sectors>
std::string_view imageBytes(const Sectors& sectors) {
    return {reinterpret_cast<const char*>(sectors.data()), sizeof sectors};
}

// The sectors a job sent to the terminal, for a check that reads them back.
struct SentSectors {
    TerminalMemory memory{};
    std::vector<int> sectors;  // in the order they were sent
    void add(int sector, const ParamImage& bytes) {
        memory[static_cast<std::size_t>(sector)] = bytes;
        sectors.push_back(sector);
    }
};

}  // namespace tq
