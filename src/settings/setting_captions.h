#pragma once
// What the window shows beside each setting, as one readable name (UTF-8): the caption of the
// control, the row and column it stands in for the channel and group tables ("信道7 发射频率",
// "守候组3 组呼号码", "隐含组12"), the switch of a menu value ("背光选择").
#include <string>
#include <string_view>

#include "settings/setting_def.h"

namespace tq {

// The setting's caption; the name itself for a name the catalogue does not hold.
std::string settingCaption(std::string_view name);

// A grid cell's caption: the grid's group, the entry number and the column title
// ("电话号码本7 姓名").
std::string gridCellCaption(std::string_view grid, int column, int row);

// The tab text of a page; empty for the frame around the pages.
std::string_view pageTitle(SettingPage page);

}  // namespace tq
