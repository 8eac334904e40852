#pragma once
// Finding settings across every page by caption (Chinese or English), parameter key or value:
// channel names, frequencies, group numbers and the phone book's cells included.
#include <string>
#include <string_view>
#include <vector>

#include "settings/setting_def.h"

namespace tq {

class SettingsModel;

struct SettingHit {
    std::string name;     // the control to show: a setting, or the grid a cell is in
    SettingPage page;
    int row = 0;          // a grid's row (from 1); 0 for any other setting
    std::string caption;  // the caption it is found under (UTF-8, Chinese)
    std::string value;    // what it holds, shown (UTF-8)
};

// Every setting whose caption (either language), control name or value holds `query`, ignoring
// the case of ASCII letters, in catalogue order; nothing for an empty query. Settings on no
// page (the port choice, the banner) are left out.
std::vector<SettingHit> findSettings(const SettingsModel& model, std::string_view query);

}  // namespace tq
