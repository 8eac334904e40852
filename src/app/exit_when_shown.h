#pragma once
// For the start-up measurement (bench/startup): with TQ350_EXIT_WHEN_SHOWN=1 in the environment,
// the program prints "shown" on stdout and quits as soon as the window's first paint has been
// flushed (a 0 ms timer queued from that paint). Unset, it costs one getenv. Call before show().
#include <QCoreApplication>
#include <QEvent>
#include <QObject>
#include <QTimer>
#include <QWidget>

#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace tq::app {

inline void exitWhenShown(QWidget& window) {
    const char* flag = std::getenv("TQ350_EXIT_WHEN_SHOWN");
    if (!flag || std::strcmp(flag, "1") != 0) return;

    struct FirstPaint : QObject {
        using QObject::QObject;
        bool eventFilter(QObject* watched, QEvent* event) override {
            if (event->type() == QEvent::Paint) {
                watched->removeEventFilter(this);
                QTimer::singleShot(0, [] {
                    std::fputs("shown\n", stdout);
                    std::fflush(stdout);
                    QCoreApplication::quit();
                });
            }
            return false;
        }
    };
    window.installEventFilter(new FirstPaint(&window));
}

}  // namespace tq::app
