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
    row->addStretch();
    row->addWidget(button);
    row->addStretch();
    return row;
}

}  // namespace tq::app
