#pragma once
// Row 0 titles, column 0 entry numbers and the phone book's input hints in its first entry,
// as the main window sets them when it is created.
namespace tq {

class SettingsModel;

void fillGridTitles(SettingsModel& model);

}  // namespace tq
