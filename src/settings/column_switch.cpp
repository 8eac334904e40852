/*
 * Turns a double-clicked column caption into one flip of a check-box column. Each of the eight
 * columns has one caption label on the page of channels 1-16 and another on the page of 17-32. The
 * label picks the family prefix and the first channel, and all sixteen boxes take the opposite of
 * that first box's state. The sixteen changes are made inside one EditStep, so a single undo
 * restores the column.
 */
#include "settings/column_switch.h"

#include <array>
#include <string>

#include "settings/catalogue.h"
#include "settings/settings_model.h"

namespace tq {
namespace {

constexpr std::array<ColumnSwitch, 8> kColumns{{
    {"模拟", "Label231", "Label139", "CB_A"},
    {"声控", "Label232", "Label140", "CB_vox"},
    {"数传", "Label233", "Label141", "CB_DAT"},
    {"加密", "Label234", "Label142", "CB_ENC"},
    {"转信", "Label239", "Label144", "CB_tran"},
    {"扫描", "Label241", "Label145", "CB_scan"},
    {"显示", "L_jump", "Label146", "CB_show"},
    {"开放信道", "Label240", "Label147", "CB_OVCM"},
}};

}  // namespace

std::span<const ColumnSwitch> columnSwitches() { return kColumns; }

bool switchColumn(SettingsModel& model, std::string_view labelName) {
    for (const ColumnSwitch& c : kColumns) {
        if (labelName != c.firstLabel && labelName != c.secondLabel) continue;
        // The first label starts at channel 1; the second starts at 1 + 16 = 17. Label140, for
        // example, flips CB_vox17..CB_vox32.
        switchColumn(model, c.prefix, labelName == c.firstLabel ? 1 : 1 + kChannelsPerPage);
        return true;
    }
    return false;
}

void switchColumn(SettingsModel& model, std::string_view prefix, int firstChannel) {
    const std::string first = memberName(prefix, firstChannel);
    // Nothing is changed when the first member is not a check box in the model.
    if (!model.find(first, Kind::Check)) return;
    // The new state is read once, before the loop, so every box gets the same value even if they
    // differed.
    const bool on = !model.checked(first);
    EditStep step(model);
    for (int n = firstChannel; n < firstChannel + kChannelsPerPage; ++n)
        model.setChecked(memberName(prefix, n), on);
}

}  // namespace tq
