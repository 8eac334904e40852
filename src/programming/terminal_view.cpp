#include "programming/terminal_view.h"

#include <string>
#include <unordered_map>

#include "image/sector0_codec.h"
#include "image/sector0_layout.h"
#include "programming/record_grids.h"
#include "settings/settings_model.h"

namespace tq {
namespace {

// Every setting of sector 0, and whether it is a calibration field.
const std::unordered_map<std::string, bool>& sector0Settings() {
    static const auto settings = [] {
        std::unordered_map<std::string, bool> m;
        layout::forEachMember(layout::sector0Fields(), [&](const layout::Field& f, int index) {
            if (!f.isClock()) m.emplace(f.memberName(index), f.calibration);
        });
        return m;
    }();
    return settings;
}

}  // namespace

void encodeForWrite(const SettingsModel& settings, ParamImage& sector0, bool calibration, const LocalTime& now) {
    // The bits no setting covers go back as this terminal has them, not as the last read (of
    // this or another terminal, or none at all) delivered them.
    StatusCopy status;
    status.takeFrom(sector0);
    EncodeOptions options;
    options.calibration = calibration;
    options.now = now;
    encodeSector0(settings, sector0, status, options);
}

TerminalMemory writtenMemory(const SettingsModel& settings, TerminalMemory base, bool calibration) {
    encodeForWrite(settings, base[0], calibration, LocalTime{});
    for (int sector : kPhoneBookSectors)
        base[static_cast<std::size_t>(sector)] = phoneBookSector(settings, sector);
    return base;
}

void decodeMemory(const TerminalMemory& memory, SettingsModel& model) {
    StatusCopy status;
    decodeSector0(memory[0], model, status);
    for (int sector : kPhoneBookSectors) showRecordSector(model, sector, memory[static_cast<std::size_t>(sector)]);
}

bool heldByTerminal(const ParamKey& key) {
    return key.kind == Kind::Grid || sector0Settings().contains(key.setting);
}

bool isCalibration(const ParamKey& key) {
    auto it = sector0Settings().find(key.setting);
    return it != sector0Settings().end() && it->second;
}

}  // namespace tq
