#pragma once
// The frames of a DSP program transfer, 68 bytes each, numbers little-endian.
#include <array>
#include <cstddef>
#include <cstdint>
#include <span>

namespace tq {

inline constexpr std::size_t kDspFrameBytes = 68;
inline constexpr std::size_t kDspPayloadBytes = 64;
using DspFrame = std::array<std::uint8_t, kDspFrameBytes>;

// Pieces of 64 bytes, the last one possibly shorter.
std::int32_t dspCellCount(std::int32_t fileSize);

// The marker 78 56 34 12, zeros, the file size at byte 60 and the cell count at byte 64.
DspFrame dspHeader(std::int32_t fileSize);

// The cell number (it wraps after 65536 cells), the payload length, a zero, the payload and
// zeros after a short one.
DspFrame dspCell(std::uint16_t number, std::span<const std::uint8_t> payload);

}  // namespace tq
