// The references for the start-up measurement: the plainest Qt Widgets window (a main window
// with one label), shown and timed the same way as the program's window. Built twice: with an
// English label, and with a Chinese one (which loads a CJK font, as the program's window does).
#include <QApplication>
#include <QLabel>
#include <QMainWindow>

#include "app/exit_when_shown.h"

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    QMainWindow window;
#ifdef TQ350_CHINESE_LABEL
    window.setCentralWidget(new QLabel(QStringLiteral("普通的Qt窗口"), &window));
#else
    window.setCentralWidget(new QLabel(QStringLiteral("Plain Qt window"), &window));
#endif
    tq::app::exitWhenShown(window);
    window.show();
    return app.exec();
}
