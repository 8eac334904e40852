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

// Names the program "TQ350写频软件" for the desktop (task bar, window class, the exception
// box). Set as the application name, not the display name: Qt appends a display name to
// every window caption, and the captions must read exactly as they are.
void setApplicationTitle();

}  // namespace tq::app
