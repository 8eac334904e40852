#pragma once
// QApplication that shows an exception escaping an event handler in a message box and goes on,
// instead of ending the program.
#include <QApplication>

namespace tq::app {

class GuardedApplication : public QApplication {
public:
    using QApplication::QApplication;
    bool notify(QObject* receiver, QEvent* event) override;
};

}  // namespace tq::app
