/*
 * Turns each record grid into CSV text and writes the seven files. gridCsv reads every cell
 * through the model, converting each to UTF-8, and writeRecordFiles takes the grids in
 * recordGridFiles order and stops at the first file it cannot replace.
 */
#include "programming/record_grids_csv.h"

#include <filesystem>

#include "paramfile/file_bytes.h"
#include "settings/settings_model.h"
#include "shell/shell.h"
#include "text/csv.h"
#include "text/gbk_text.h"

namespace tq {

const std::vector<GridFile>& recordGridFiles() {
    static const std::vector<GridFile> files = {
        {"SGPhoneBook", "phonebook.csv"}, {"SGInbox", "inbox.csv"},   {"SGOutbox", "outbox.csv"},
        {"SGDraft", "drafts.csv"},        {"SGCallOut", "dialled.csv"}, {"SGCallIn", "answered.csv"},
        {"SGNR_Call", "missed.csv"},
    };
    return files;
}

std::string gridCsv(const SettingsModel& model, std::string_view grid) {
    const SettingDef* def = model.find(grid, Kind::Grid);
    // A grid the model does not know gives empty text, so its file is written empty.
    if (!def) return {};
    std::string csv;
    // Row 0 is the title row, so the loop runs up to rows inclusive: a grid of 100 rows gives 101
    // lines.
    for (int row = 0; row <= def->rows; ++row) {
        std::vector<std::string> fields;
        for (int column = 0; column < def->columns; ++column) fields.push_back(toUtf8(model.cell(grid, column, row)));
        csv += csvLine(fields);
    }
    return csv;
}

bool writeRecordFiles(const SettingsModel& model, Shell& shell, const std::string& folder) {
    std::error_code ec;
    // The error from making the folder is not looked at here; a folder that could not be made
    // shows up as the first file that fails to be replaced.
    std::filesystem::create_directories(folder, ec);
    for (const GridFile& f : recordGridFiles()) {
        const std::string path = (std::filesystem::path(folder) / f.file).string();
        if (!replaceFile(path, gridCsv(model, f.grid))) {
            shell.message(Icon::Error, kErrorCaption, "Unable to write to " + path);
            return false;
        }
    }
    return true;
}

}  // namespace tq
