#pragma once
// The help dialog: a fixed text about dialling and pictures.
#include <QDialog>

#include <span>
#include <string_view>

namespace tq::app {

// The help text, one entry per line (empty entries are empty lines).
std::span<const std::string_view> helpLines();

class HelpForm : public QDialog {
    Q_OBJECT
public:
    explicit HelpForm(QWidget* owner);
    static void show(QWidget* owner);  // modal, destroyed when closed
};

}  // namespace tq::app
