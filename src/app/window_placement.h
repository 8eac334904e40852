#pragma once
// Centring of windows: on the desktop, or on their owner.
class QWidget;

namespace tq::app {

void centreOnScreen(QWidget& window);
void centreOn(QWidget& window, const QWidget* owner);  // on the screen when there is no owner

}  // namespace tq::app
