/*
 * Builds the 68-byte frames of a DSP transfer: one header carrying the marker, the file size and
 * the cell count, then numbered cells of up to 64 payload bytes each.
 */
#include "update/dsp_frames.h"

#include <algorithm>

namespace tq {
namespace {

constexpr std::uint8_t kMarker[] = {0x78, 0x56, 0x34, 0x12};
constexpr std::size_t kSizeAt = 60;
constexpr std::size_t kCountAt = 64;

void putLe32(DspFrame& f, std::size_t at, std::int32_t value) {
    const auto v = static_cast<std::uint32_t>(value);
    // Least significant byte first; a negative value goes out as its two's-complement bits.
    for (std::size_t i = 0; i < 4; ++i) f[at + i] = static_cast<std::uint8_t>(v >> (8 * i));
}

}  // namespace

std::int32_t dspCellCount(std::int32_t fileSize) {
    constexpr auto piece = static_cast<std::int32_t>(kDspPayloadBytes);
    // Rounds up: 130 bytes give 2 + 1 = 3 cells, 128 give 2, 0 gives 0.
    return fileSize / piece + (fileSize % piece != 0 ? 1 : 0);
}

DspFrame dspHeader(std::int32_t fileSize) {
    DspFrame f{};
    std::copy(std::begin(kMarker), std::end(kMarker), f.begin());
    putLe32(f, kSizeAt, fileSize);
    putLe32(f, kCountAt, dspCellCount(fileSize));
    return f;
}

DspFrame dspCell(std::uint16_t number, std::span<const std::uint8_t> payload) {
    DspFrame f{};
    f[0] = static_cast<std::uint8_t>(number);
    f[1] = static_cast<std::uint8_t>(number >> 8);
    // A payload longer than 64 bytes is cut to 64, so byte 2 never exceeds 64 and the copy stays
    // inside the frame.
    const std::size_t n = std::min(payload.size(), kDspPayloadBytes);
    f[2] = static_cast<std::uint8_t>(n);
    std::copy_n(payload.begin(), n, f.begin() + 4);
    return f;
}

}  // namespace tq
