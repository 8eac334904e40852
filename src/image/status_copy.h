#pragma once
// The seven status bytes of sector 0 (menu permission bytes 1706-1710, feature bytes 2087 and
// 2088), kept for the whole run. A read replaces them; a write rebuilds them from this copy and
// the settings, so the bits no setting covers go back as the last read delivered them (all zero
// before the first read).
#include <array>
#include <cstdint>

#include "image/param_image.h"

namespace tq {

struct StatusCopy {
    static constexpr std::array<int, 7> kOffsets{1706, 1707, 1708, 1709, 1710, 2087, 2088};

    std::array<std::uint8_t, 7> bytes{};

    // The copy of the byte at a sector offset, or nullptr when it is not a status byte.
    std::uint8_t* at(int offset) {
        for (std::size_t i = 0; i < kOffsets.size(); ++i)
            if (kOffsets[i] == offset) return &bytes[i];
        return nullptr;
    }

    void takeFrom(const ParamImage& sector) {
        for (std::size_t i = 0; i < kOffsets.size(); ++i)
            bytes[i] = sector[static_cast<std::size_t>(kOffsets[i])];
    }

    void storeInto(ParamImage& sector) const {
        for (std::size_t i = 0; i < kOffsets.size(); ++i)
            sector[static_cast<std::size_t>(kOffsets[i])] = bytes[i];
    }
};

}  // namespace tq
