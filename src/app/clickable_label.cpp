/*
 * Emits doubleClicked only for a left-button double click, then passes the event on to QLabel so
 * the default handling still runs.
 */
#include "app/clickable_label.h"

#include <QMouseEvent>

namespace tq::app {

void ClickableLabel::mouseDoubleClickEvent(QMouseEvent* event) {
    if (event->button() == Qt::LeftButton) emit doubleClicked();
    QLabel::mouseDoubleClickEvent(event);
}

}  // namespace tq::app
