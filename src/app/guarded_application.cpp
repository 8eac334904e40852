/*
 * Wraps every event delivery in a try block, so an exception escaping a handler shows in a
 * critical box over the active window, and that event counts as not handled.
 */
#include "app/guarded_application.h"

#include <QMessageBox>

#include <exception>

#include "app/message_box.h"
#include "app/qt_text.h"

namespace tq::app {

namespace {

void showException(const QString& text) {
    QMessageBox box(QMessageBox::Critical, QApplication::applicationDisplayName(), text, QMessageBox::Ok,
                    QApplication::activeWindow());
    fitCaption(box);
    box.exec();
}

}  // namespace

bool GuardedApplication::notify(QObject* receiver, QEvent* event) {
    try {
        return QApplication::notify(receiver, event);
    } catch (const std::exception& e) {
        // The exception text is read in the local 8-bit encoding.
        showException(QString::fromLocal8Bit(e.what()));
    } catch (...) {
        showException(QStringLiteral("Unknown exception"));
    }
    // Reached only after an exception was shown.
    return false;
}

void setApplicationTitle() { QCoreApplication::setApplicationName(ui("TQ350写频软件")); }

}  // namespace tq::app
