#include "app/lines_dialog.h"

#include <QDialog>
#include <QLabel>
#include <QPlainTextEdit>
#include <QVBoxLayout>

#include "app/qt_text.h"

namespace tq::app {

// Builds the top of a dialog listing lines: a title and a label, both passed through ui(), above a
// read-only, unwrapped text view of the lines, which are passed through qs() unchanged. Every
// widget is owned by the dialog.
QVBoxLayout* linesDialogLayout(QDialog& dialog, const char* title, const std::string& label, const std::string& lines,
                               const char* linesName) {
    dialog.setWindowTitle(ui(title));
    auto* layout = new QVBoxLayout(&dialog);
    layout->addWidget(new QLabel(ui(label), &dialog));
    auto* text = new QPlainTextEdit(qs(lines), &dialog);  // keys and values, shown as they are
    text->setObjectName(linesName);
    text->setReadOnly(true);
    text->setLineWrapMode(QPlainTextEdit::NoWrap);
    // The minimum size keeps long, unwrapped lines readable.
    text->setMinimumSize(560, 320);
    layout->addWidget(text);
    // The caller appends its own rows to this layout.
    return layout;
}

}  // namespace tq::app
