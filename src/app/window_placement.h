#pragma once
// Placing windows: dialogs centred on the desktop or on their owner; the main window at its
// opening size, or where and as large as the person left it last time (remembered in the
// user's tq350.ini), never larger than the screen.
class QSize;
class QWidget;

namespace tq::app {

void centreOnScreen(QWidget& window);
void centreOn(QWidget& window, const QWidget* owner);  // on the screen when there is no owner

// At size (cut to the screen's free area), centred on the screen.
void placeOnScreen(QWidget& window, const QSize& size);
// Where the person left it, no narrower than atLeast (the width its pages take whole, as long
// as the screen has it); at atLeast, centred, when nothing is remembered.
void restorePlacement(QWidget& window, const QSize& atLeast);
// Remembers the window's place and size for the next start.
void rememberPlacement(const QWidget& window);

}  // namespace tq::app
