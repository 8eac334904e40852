#pragma once
// What the page draws, as JSON, in the language of the run: the seven pages from the layout
// tables, every setting's kind, limits, items and texts from the catalogue, the command
// column, the status panels, the timers and the page's own texts. And one setting's value.
#include <string>
#include <string_view>

namespace tq {
class SettingsModel;
}

namespace tq::web {

std::string pageDescription(const SettingsModel& model);

// {"e": enabled, "v": number} for spin edits, lists, check boxes, track bars and radio
// buttons, {"e", "t": text} for texts and memos, {"e", "c": [[cells of row 0], ...]} for grids.
std::string settingState(const SettingsModel& model, std::string_view name);

}  // namespace tq::web
