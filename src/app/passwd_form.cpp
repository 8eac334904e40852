/*
 * Provides a modal password dialog: a caption, a masked line edit and an OK/Cancel row, sized to
 * its layout. ask() builds one, centres it on the screen, runs it, and returns the typed text only
 * when it is accepted.
 */
#include "app/passwd_form.h"

#include <QLabel>
#include <QLineEdit>
#include <QVBoxLayout>

#include "app/dialog_button_row.h"
#include "app/qt_text.h"
#include "app/window_placement.h"

namespace tq::app {

// The flags give a fixed-size dialog with only a title, a system menu and a close button.
PasswdForm::PasswdForm(QWidget* owner)
    : QDialog(owner, Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::CustomizeWindowHint |
                         Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint) {
    setObjectName("TPasswdForm");
    setWindowTitle(ui("密码输入"));

    auto* label = new QLabel(ui("请输入密码:"), this);
    label->setObjectName("Label1");
    edit_ = new QLineEdit(this);
    edit_->setObjectName("Epwd");
    edit_->setEchoMode(QLineEdit::Password);
    // The style's own mask is a bullet; this dialog masks with '*'.
    edit_->setStyleSheet("lineedit-password-character: 42");
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(label);
    layout->addWidget(edit_);
    layout->addLayout(okCancelRow(this));
    // The layout fixes the dialog's size to its size hint, so it cannot be resized.
    layout->setSizeConstraint(QLayout::SetFixedSize);
    edit_->setMinimumWidth(220);
    edit_->setFocus();
}

std::string PasswdForm::word() const { return utf8(edit_->text()); }

std::optional<std::string> PasswdForm::ask(QWidget* owner) {
    PasswdForm form(owner);
    centreOnScreen(form);
    // Cancel or close yields nullopt; accepting with an empty field yields an empty string, so
    // callers can tell the two apart.
    if (form.exec() != QDialog::Accepted) return std::nullopt;
    return form.word();
}

}  // namespace tq::app
