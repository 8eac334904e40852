/*
 * Places top-level windows by moving their frame geometry so that its centre lands on a target:
 * the owner's frame, or the free area of the window's screen (the primary screen when the window
 * has none). restorePlacement decodes a base64 geometry blob from rememberedGeometry. It falls
 * back to placeOnScreen when the blob is absent or rejected, and widens a restored window that
 * came back too narrow. rememberPlacement stores the blob the same way for the next start.
 */
#include "app/window_placement.h"

#include <QGuiApplication>
#include <QScreen>
#include <QWidget>

#include <algorithm>

#include "userfiles/window_config.h"

namespace tq::app {
namespace {

// screen() can be null before the window is on any screen, and primaryScreen can also be null when
// there is no display; callers check for that.
QScreen* screenOf(const QWidget& window) {
    return window.screen() ? window.screen() : QGuiApplication::primaryScreen();
}

}  // namespace

void centreOnScreen(QWidget& window) {
    QScreen* screen = screenOf(window);
    if (!screen) return;
    // adjustSize runs first so that frameGeometry has the laid-out size; otherwise the window
    // would be centred at its default size and end up off centre.
    window.adjustSize();
    QRect frame = window.frameGeometry();
    frame.moveCenter(screen->availableGeometry().center());
    window.move(frame.topLeft());
}

void centreOn(QWidget& window, const QWidget* owner) {
    if (!owner || !owner->isVisible()) return centreOnScreen(window);
    window.adjustSize();
    QRect frame = window.frameGeometry();
    frame.moveCenter(owner->frameGeometry().center());
    window.move(frame.topLeft());
}

void placeOnScreen(QWidget& window, const QSize& size) {
    QScreen* screen = screenOf(window);
    if (!screen) {
        window.resize(size);
        return;
    }
    const QRect free = screen->availableGeometry();
    // boundedTo takes the smaller value in each dimension: 1200x900 asked on a 1280x720 free area
    // gives 1200x720.
    window.resize(size.boundedTo(free.size()));
    QRect frame = window.frameGeometry();
    frame.moveCenter(free.center());
    window.move(frame.topLeft());
}

void restorePlacement(QWidget& window, const QSize& atLeast) {
    const QByteArray kept = QByteArray::fromBase64(QByteArray::fromStdString(rememberedGeometry()));
    // restoreGeometry returns false for data it cannot use; in that case, or when nothing is
    // stored, the window opens centred at atLeast.
    if (kept.isEmpty() || !window.restoreGeometry(kept)) return placeOnScreen(window, atLeast);
    // A maximized or full-screen window's size comes from the screen, so it is not widened.
    if (window.isMaximized() || window.isFullScreen()) return;
    QScreen* screen = screenOf(window);
    const int room = screen ? screen->availableGeometry().width() : atLeast.width();
    // Example: atLeast is 900 wide, the room is 1920, and the restored window is 700 wide at x 150
    // with its centre at 500. After the resize the centre is at about 600, so x moves back by 100
    // to 50 and the centre stays at 500.
    if (window.width() < std::min(atLeast.width(), room)) {
        const QPoint centre = window.geometry().center();
        window.resize(std::min(atLeast.width(), room), window.height());
        window.move(window.x() - (window.geometry().center().x() - centre.x()), window.y());
    }
}

void rememberPlacement(const QWidget& window) {
    // Not kept is not lost: the window opens at its own size next time.
    (void)rememberGeometry(window.saveGeometry().toBase64().toStdString());
}

}  // namespace tq::app
