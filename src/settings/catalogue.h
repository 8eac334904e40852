#pragma once
// The catalogue of every setting the main window holds, expanded from a table of rows
// (a family such as Efreq1..Efreq32 is one row with its per-member defaults).
#include <string_view>
#include <vector>

#include "settings/setting_def.h"

namespace tq {

// All settings, in catalogue order. Built once.
const std::vector<SettingDef>& catalogue();

// The entry of one setting by its name; nullptr when the catalogue holds none.
const SettingDef* catalogueEntry(std::string_view name);

// The shared item lists.
const std::vector<std::string>& subAudioItems();     // 222 items
const std::vector<std::string>& keyFunctionItems();  // 20 items
const std::vector<std::string>& comPortItems();      // "COM1".."COM10"

// Family member name: prefix and decimal index without leading zeros ("Efreq", 7 -> "Efreq7").
std::string memberName(std::string_view prefix, int index);

}  // namespace tq
