#pragma once
// The menu presets and the defaults button of the time constants and frame counts.
#include <array>
#include <span>
#include <string_view>

namespace tq {

class SettingsModel;

enum class Preset { AllMenus = 0, CommonMenus = 1, NoMenus = 2 };  // Button6, Button7, Button14

struct PresetRow {
    std::string_view switchName;
    std::array<bool, 3> on;  // by Preset
};

struct TimeDefault {
    std::string_view name;
    int value;
};

std::span<const PresetRow> presetTable();      // the 33 menu switches in the order they are set
std::span<const TimeDefault> timeDefaults();   // the 11 settings of the defaults button, in order

// Sets every menu switch to the preset's state; each change runs its enable rule. The values of
// the companion controls stay as they are.
void applyPreset(SettingsModel& model, Preset preset);
void applyTimeDefaults(SettingsModel& model);

}  // namespace tq
