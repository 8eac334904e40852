#include "programming/record_grids_csv.h"

#include "settings/settings_model.h"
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
    if (!def) return {};
    std::string csv;
    for (int row = 0; row <= def->rows; ++row) {
        std::vector<std::string> fields;
        for (int column = 0; column < def->columns; ++column) fields.push_back(toUtf8(model.cell(grid, column, row)));
        csv += csvLine(fields);
    }
    return csv;
}

}  // namespace tq
