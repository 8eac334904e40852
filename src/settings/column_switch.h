#pragma once
// Double click on a channel-flag column caption: the whole column of sixteen boxes follows the
// opposite of its first box.
#include <span>
#include <string_view>

namespace tq {

class SettingsModel;

struct ColumnSwitch {
    std::string_view caption;      // column caption (UTF-8)
    std::string_view firstLabel;   // caption label on the page of channels 1-16
    std::string_view secondLabel;  // caption label on the page of channels 17-32
    std::string_view prefix;       // check box family
};

inline constexpr int kChannelsPerPage = 16;

std::span<const ColumnSwitch> columnSwitches();

// Switches the column of the label; false (and nothing changed) for an unknown label.
bool switchColumn(SettingsModel& model, std::string_view labelName);
// Switches prefix+first .. prefix+(first+15) to the opposite of prefix+first.
void switchColumn(SettingsModel& model, std::string_view prefix, int firstChannel);

}  // namespace tq
