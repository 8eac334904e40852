/*
 * Builds button rows that close a dialog. Each button is parented to the dialog and wired to its
 * accept or reject slot, and the unparented layout is returned for the caller to add.
 */
#include "app/dialog_button_row.h"

#include <QDialog>
#include <QHBoxLayout>
#include <QPushButton>

#include "app/qt_text.h"

namespace tq::app {

QHBoxLayout* closingButtonRow(QDialog* dialog, const char* name, const char* caption) {
    auto* button = new QPushButton(ui(caption), dialog);
    button->setObjectName(name);
    button->setDefault(true);
    QObject::connect(button, &QPushButton::clicked, dialog, &QDialog::accept);
    auto* row = new QHBoxLayout;
    // A stretch on both sides centres the button. okCancelRow has only a leading stretch, so its
    // buttons sit at the right.
    row->addStretch();
    row->addWidget(button);
    row->addStretch();
    return row;
}

QHBoxLayout* okCancelRow(QDialog* dialog) {
    auto* ok = new QPushButton(ui("确定"), dialog);
    ok->setObjectName("Button1");
    ok->setDefault(true);
    auto* cancel = new QPushButton(ui("取消"), dialog);
    cancel->setObjectName("Button2");
    // With autoDefault off, Enter always goes to the OK button, even while Cancel has the focus.
    cancel->setAutoDefault(false);
    QObject::connect(ok, &QPushButton::clicked, dialog, &QDialog::accept);
    QObject::connect(cancel, &QPushButton::clicked, dialog, &QDialog::reject);
    auto* row = new QHBoxLayout;
    row->addStretch();
    row->addWidget(ok);
    row->addWidget(cancel);
    return row;
}

}  // namespace tq::app
