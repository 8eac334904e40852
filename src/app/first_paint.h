#pragma once
// Runs a function once, in the first turn of the event loop after a widget's first paint.
#include <QEvent>
#include <QObject>
#include <QTimer>
#include <QWidget>

#include <functional>
#include <utility>

namespace tq::app {

inline void afterFirstPaint(QWidget& widget, std::function<void()> fn) {
    struct FirstPaint : QObject {
        FirstPaint(QObject* parent, std::function<void()> f) : QObject(parent), fn(std::move(f)) {}
        bool eventFilter(QObject* watched, QEvent* event) override {
            if (event->type() == QEvent::Paint) {
                watched->removeEventFilter(this);
                QTimer::singleShot(0, parent(), [f = std::move(fn)] { f(); });
                deleteLater();
            }
            return false;
        }
        std::function<void()> fn;
    };
    widget.installEventFilter(new FirstPaint(&widget, std::move(fn)));
}

}  // namespace tq::app
