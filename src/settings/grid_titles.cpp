/*
 * Fills each grid's row 0 with column titles, column 0 with entry numbers 1..rows, and row 1 with
 * its firstEntry hint texts. Titles and hints are converted to GBK.
 */
#include "settings/grid_titles.h"

#include <string>

#include "settings/settings_model.h"

namespace tq {

void fillGridTitles(SettingsModel& model) {
    for (const SettingDef& d : model.settings()) {
        if (d.kind != Kind::Grid) continue;
        for (std::size_t c = 0; c < d.columnTitles.size(); ++c)
            model.setCell(d.name, static_cast<int>(c + 1), 0, toGbk(d.columnTitles[c]));
        for (int r = 1; r <= d.rows; ++r) model.setCell(d.name, 0, r, GbkText(std::to_string(r)));
        for (std::size_t c = 0; c < d.firstEntry.size(); ++c)
            model.setCell(d.name, static_cast<int>(c + 1), 1, toGbk(d.firstEntry[c]));
    }
}

}  // namespace tq
