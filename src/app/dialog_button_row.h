#pragma once
// The centred button row that closes an information dialog.
class QDialog;
class QHBoxLayout;

namespace tq::app {

// A default button named `name` with `caption` that accepts the dialog, centred in a row.
QHBoxLayout* closingButtonRow(QDialog* dialog, const char* name, const char* caption);

}  // namespace tq::app
