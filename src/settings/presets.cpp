/*
 * Holds two fixed tables: the on state of 33 menu switches under each of three presets, and eleven
 * default values. applyPreset sets every switch inside one EditStep, so a whole preset is undone
 * in one step. applyTimeDefaults sets each listed value by name, in table order, and opens no
 * EditStep of its own.
 */
#include "settings/presets.h"

#include "settings/settings_model.h"

namespace tq {
namespace {

// Short names so each preset row reads as a row of on and off marks.
constexpr bool I = true, O = false;

// The three marks follow the Preset values AllMenus, CommonMenus, NoMenus. Every row is on under
// AllMenus and off under NoMenus, so only the middle column varies.
constexpr std::array<PresetRow, 33> kPresets{{
    {"CB_PhoneBook", {I, I, O}},  {"CB_Mess", {I, I, O}},       {"CB_CallRec", {I, I, O}},
    {"CB_Backlight", {I, O, O}},  {"CB_Power", {I, I, O}},      {"CB_CHSelect", {I, I, O}},
    {"CB_ModiFreq", {I, O, O}},   {"CB_GroupS", {I, I, O}},     {"CB_GroupParaS", {I, O, O}},
    {"CB_SQ", {I, O, O}},         {"CBStartPSele", {I, O, O}},  {"CBModiS", {I, O, O}},
    {"CBPassModi", {I, O, O}},    {"CBKeyTone", {I, I, O}},     {"CB_Ring", {I, I, O}},
    {"CB_RingType", {I, I, O}},   {"CB_Ringback", {I, I, O}},   {"CBRingBS", {I, O, O}},
    {"CBSRingS", {I, I, O}},      {"CBGrpRingS", {I, I, O}},    {"CBLcdBright", {I, O, O}},
    {"CB_Scan", {I, O, O}},       {"CB_KeyLockS", {I, O, O}},   {"CB_VibrateS", {I, O, O}},
    {"CB_LanguageS", {I, O, O}},  {"CB_GPSS", {I, O, O}},       {"CB_AutoMessS", {I, O, O}},
    {"CB_Info", {I, I, O}},       {"CB_SideKeyS", {I, O, O}},   {"CB_LeftKeyS", {I, O, O}},
    {"CB_RightKeyS", {I, O, O}},  {"CB_DownKeyS", {I, O, O}},   {"CB_WallpaperS", {I, O, O}},
}};

constexpr std::array<TimeDefault, 11> kTimeDefaults{{
    {"ND", 2}, {"NE", 16}, {"NR", 8}, {"NPON", 2}, {"NPOFF", 2}, {"NWKP", 2},
    {"TA", 60}, {"TC", 60}, {"CE_TxTime", 120}, {"CE_Talktime", 0}, {"CE_HangTime", 15},
}};

}  // namespace

std::span<const PresetRow> presetTable() { return kPresets; }
std::span<const TimeDefault> timeDefaults() { return kTimeDefaults; }

void applyPreset(SettingsModel& model, Preset preset) {
    EditStep step(model);
    // The enum value indexes the marks: CommonMenus (1) turns CB_Backlight off and CB_Power on.
    for (const PresetRow& row : kPresets)
        model.setChecked(row.switchName, row.on[static_cast<std::size_t>(preset)]);
}

void applyTimeDefaults(SettingsModel& model) {
    for (const TimeDefault& d : kTimeDefaults) model.setValue(d.name, d.value);
}

}  // namespace tq
