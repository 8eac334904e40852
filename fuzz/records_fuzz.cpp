// Any bytes as the record sectors: a phone-book sector first (the name look-ups of the other
// grids search it), then the sector the first byte names (1 to 7), shown in the grids. The
// phone book written back from the grids holds the same entries, and so again when it is shown
// and written once more.
#include <algorithm>
#include <cstdint>
#include <cstring>

#include "image/record_codecs.h"
#include "programming/record_grids.h"
#include "settings/settings_model.h"
#include "support/fuzz_input.h"

using namespace tq;

namespace {

ParamImage sectorFrom(fuzz::FuzzInput& input) {
    ParamImage s{};
    const std::string_view bytes = input.take(s.size());
    std::memcpy(s.data(), bytes.data(), bytes.size());
    return s;
}

bool sameEntries(const ParamImage& a, const ParamImage& b) {
    for (int k = 1; k <= records::kPhoneBookPerSector; ++k) {
        const auto x = records::readPhoneBookEntry(a, k), y = records::readPhoneBookEntry(b, k);
        if (x.name != y.name || x.number != y.number || x.remark != y.remark) return false;
    }
    return true;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static SettingsModel model;
    model.resetToDefaults();
    fuzz::FuzzInput input(data, size);
    const int sector = 1 + static_cast<int>(input.below(7));
    const ParamImage phoneBook = sectorFrom(input);
    const ParamImage records = sectorFrom(input);

    showRecordSector(model, 1, phoneBook);
    showRecordSector(model, sector, records);
    const int written = sector == 2 ? 2 : 1;
    const ParamImage& shown = sector <= 2 ? records : phoneBook;
    const ParamImage back = phoneBookSector(model, written);
    fuzz::require(sameEntries(back, shown), "the phone book goes back as it came");
    showRecordSector(model, written, back);
    fuzz::require(phoneBookSector(model, written) == back, "a written phone book shows and writes as itself");
    return 0;
}
