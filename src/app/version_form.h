#pragma once
// The version dialog.
#include <QDialog>

namespace tq::app {

class VersionForm : public QDialog {
    Q_OBJECT
public:
    explicit VersionForm(QWidget* owner);
    static void show(QWidget* owner);  // modal, destroyed when closed
};

}  // namespace tq::app
