/*
 * Copies every setting the source lists into the target through the target's setters: texts and
 * memos whole, grids cell by cell, the numeric kinds by value, then each enabled state in a second
 * pass.
 */
#include "settings/settings_copy.h"

#include "settings/settings_model.h"

namespace tq {

void copySettings(const SettingsModel& from, SettingsModel& to) {
    for (const SettingDef& d : from.settings()) {
        switch (d.kind) {
            case Kind::Text:
            case Kind::Memo: to.setText(d.name, from.text(d.name)); break;
            case Kind::Grid:
                // Rows run to d.rows inclusive and columns start at 0, so the title row and the
                // entry-number column are copied too.
                for (int row = 0; row <= d.rows; ++row)
                    for (int column = 0; column < d.columns; ++column)
                        to.setCell(d.name, column, row, from.cell(d.name, column, row));
                break;
            case Kind::Spin:
            case Kind::Check:
            case Kind::List:
            case Kind::Track:
            case Kind::Radio: to.setValue(d.name, from.value(d.name)); break;
        }
    }
    // After the values: a switch set above has run its enable rule already.
    for (const SettingDef& d : from.settings()) to.setEnabled(d.name, from.enabled(d.name));
}

}  // namespace tq
