#pragma once
// The seven record grids as UTF-8 CSV files, as the grids show them: the title row first, then
// every entry, every column from the row label on.
#include <string>
#include <string_view>
#include <vector>

namespace tq {

class SettingsModel;
class Shell;

struct GridFile {
    std::string_view grid;  // SGPhoneBook, ...
    std::string_view file;  // phonebook.csv, ...
};

// The grids and their file names, in page order.
const std::vector<GridFile>& recordGridFiles();

std::string gridCsv(const SettingsModel& model, std::string_view grid);

// The seven files into the folder (made when missing), each replaced whole. False after the
// file that could not be written has been named.
[[nodiscard]] bool writeRecordFiles(const SettingsModel& model, Shell& shell, const std::string& folder);

}  // namespace tq
