#pragma once
// The password dialog that guards the production-test page. It only collects the word; the
// caller checks it, so the check lives in one place in the core.
#include <QDialog>

#include <optional>
#include <string>

class QLineEdit;

namespace tq::app {

class PasswdForm : public QDialog {
    Q_OBJECT
public:
    explicit PasswdForm(QWidget* owner);
    std::string word() const;

    // Shows the dialog modally; the typed word, or nullopt when it was cancelled.
    static std::optional<std::string> ask(QWidget* owner);

private:
    QLineEdit* edit_;
};

}  // namespace tq::app
