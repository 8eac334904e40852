#include <QApplication>
#include <QMainWindow>

#include "cli/cli.h"

int main(int argc, char** argv) {
    if (auto code = tq::cli::run({argv + 1, argv + argc})) return *code;
    QApplication app(argc, argv);
    QMainWindow w;
    w.show();
    return app.exec();
}
