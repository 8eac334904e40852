#include "app/guarded_application.h"

#include <QMessageBox>

#include <exception>

#include "app/qt_text.h"

namespace tq::app {

bool GuardedApplication::notify(QObject* receiver, QEvent* event) {
    try {
        return QApplication::notify(receiver, event);
    } catch (const std::exception& e) {
        QMessageBox::critical(activeWindow(), applicationDisplayName(), QString::fromLocal8Bit(e.what()));
    } catch (...) {
        QMessageBox::critical(activeWindow(), applicationDisplayName(), QStringLiteral("Unknown exception"));
    }
    return false;
}

void setApplicationTitle() { QCoreApplication::setApplicationName(ui("TQ350写频软件")); }

}  // namespace tq::app
