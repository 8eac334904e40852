#pragma once
// The simulated terminal's parameter memory: eight sectors of 4096 bytes, 32 KiB in all,
// kept in an image file as the sectors one after another.
#include <array>
#include <cstddef>
#include <cstdint>
#include <string>

namespace tq::sim {

inline constexpr std::size_t kSectorBytes = 4096;
inline constexpr int kSectorCount = 8;
inline constexpr std::size_t kImageBytes = kSectorBytes * kSectorCount;

using Sector = std::array<std::uint8_t, kSectorBytes>;

struct SectorMemory {
    // Erased flash reads as 0xFF.
    SectorMemory() {
        for (Sector& s : sectors) s.fill(0xFF);
    }

    std::array<Sector, kSectorCount> sectors;

    // Both false with a reason in error; a file that is not exactly 32 KiB is refused and
    // leaves the memory unchanged.
    bool load(const std::string& path, std::string& error);
    bool save(const std::string& path, std::string& error) const;
};

}  // namespace tq::sim
