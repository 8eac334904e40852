// Any 4096 bytes as sector 0: decoded into the settings and encoded back over the same bytes.
// Every byte and bit that no field covers keeps its value, and a second decode and encode of
// the result changes nothing.
#include <algorithm>
#include <array>
#include <cstdint>
#include <cstring>

#include "image/sector0_codec.h"
#include "image/sector0_layout.h"
#include "settings/settings_model.h"
#include "support/fuzz_input.h"

using namespace tq;

namespace {

const EncodeOptions kWrite{.calibration = true, .now = {2026, 1, 2, 3, 4}};

// The bits of each byte that some field covers, from the layout table.
const std::array<std::uint8_t, kSectorSize>& coveredBits() {
    static const auto bits = [] {
        std::array<std::uint8_t, kSectorSize> b{};
        layout::forEachMember(layout::sector0Fields(), [&](const layout::Field& f, int index) {
            const int at = f.offsetOf(index);
            for (int i = 0; i < f.width; ++i) b[static_cast<std::size_t>(at + i)] |= f.mask ? f.mask : 0xFF;
        });
        return b;
    }();
    return bits;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static SettingsModel first, second;
    first.resetToDefaults();
    second.resetToDefaults();

    ParamImage original{};
    std::memcpy(original.data(), data, std::min(size, original.size()));

    StatusCopy status;
    decodeSector0(original, first, status);
    ParamImage written = original;
    encodeSector0(first, written, status, kWrite);
    for (std::size_t i = 0; i < kSectorSize; ++i) {
        const auto kept = static_cast<std::uint8_t>(~coveredBits()[i]);
        fuzz::require((written[i] & kept) == (original[i] & kept), "uncovered bits keep their value");
    }

    StatusCopy again;
    decodeSector0(written, second, again);
    ParamImage rewritten = written;
    encodeSector0(second, rewritten, again, kWrite);
    fuzz::require(rewritten == written, "a written sector decodes and encodes to itself");
    return 0;
}
