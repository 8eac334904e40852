#pragma once
// A dialog that shows lines of settings (what a write will change, how two sides differ) under
// a label, read-only and unwrapped; the caller adds its own rows below.
#include <string>

class QDialog;
class QVBoxLayout;

namespace tq::app {

// Titles the dialog and lays out the label and the lines (named linesName); returns the layout.
QVBoxLayout* linesDialogLayout(QDialog& dialog, const char* title, const std::string& label, const std::string& lines,
                               const char* linesName);

}  // namespace tq::app
