#pragma once
// For the start-up measurement (bench/startup): with TQ350_EXIT_WHEN_SHOWN=1 in the environment,
// the program prints "shown" on stdout and quits as soon as the window's first paint has been
// flushed. Unset, it costs one getenv. Call before show().
#include <QCoreApplication>

#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "app/first_paint.h"

namespace tq::app {

inline void exitWhenShown(QWidget& window) {
    const char* flag = std::getenv("TQ350_EXIT_WHEN_SHOWN");
    if (!flag || std::strcmp(flag, "1") != 0) return;
    afterFirstPaint(window, [] {
        std::fputs("shown\n", stdout);
        std::fflush(stdout);
        QCoreApplication::quit();
    });
}

}  // namespace tq::app
