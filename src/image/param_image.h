#pragma once
// One 4096-byte sector of the terminal's parameter memory (sectors 0 to 7).
#include <array>
#include <cstddef>
#include <cstdint>
#include <span>

namespace tq {

inline constexpr std::size_t kSectorSize = 4096;
using ParamImage = std::array<std::uint8_t, kSectorSize>;

// The bytes [offset, offset + width) of a sector.
inline std::span<std::uint8_t> bytesAt(ParamImage& s, int offset, int width) {
    return std::span<std::uint8_t>(s).subspan(static_cast<std::size_t>(offset),
                                               static_cast<std::size_t>(width));
}
inline std::span<const std::uint8_t> bytesAt(const ParamImage& s, int offset, int width) {
    return std::span<const std::uint8_t>(s).subspan(static_cast<std::size_t>(offset),
                                                    static_cast<std::size_t>(width));
}

}  // namespace tq
