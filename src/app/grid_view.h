#pragma once
// How a settings grid behaves beyond showing its cells: columns the person can widen, a cell
// too narrow for its text shows it whole in a tooltip, Tab leaves the grid after its last cell
// (Shift+Tab before its first), and a column with a typing rule (the phone book's number) takes
// only what the rule allows while it is typed.
class QTableWidget;

namespace tq {
struct SettingDef;
}

namespace tq::app {

void configureGrid(QTableWidget& grid, const SettingDef& def);

}  // namespace tq::app
