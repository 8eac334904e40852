// The reference for the start-up measurement: the plainest Qt Widgets window (a main window
// with one label), shown and timed the same way as the program's window.
#include <QApplication>
#include <QLabel>
#include <QMainWindow>

#include "app/exit_when_shown.h"

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    QMainWindow window;
    window.setCentralWidget(new QLabel(QStringLiteral("Plain Qt window"), &window));
    tq::app::exitWhenShown(window);
    window.show();
    return app.exec();
}
