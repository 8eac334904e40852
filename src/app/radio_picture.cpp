/*
 * Paints a small hand-held radio into a transparent pixmap of the asked height, its width in
 * proportion 60 to 100.
 */
#include "app/radio_picture.h"

#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>

namespace tq::app {

QPixmap radioPicture(int height) {
    // Drawn on a 60 x 100 grid and scaled, so every size looks the same.
    const qreal scale = height / 100.0;
    QPixmap pixmap(qRound(60 * scale), height);
    // Transparent, so only the drawn shapes cover whatever lies behind the pixmap.
    pixmap.fill(Qt::transparent);
    QPainter p(&pixmap);
    p.setRenderHint(QPainter::Antialiasing);
    p.scale(scale, scale);

    // Antenna.
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(40, 40, 40));
    p.drawRoundedRect(QRectF(12, 2, 7, 30), 3, 3);

    // Body.
    QLinearGradient body(0, 0, 60, 0);
    body.setColorAt(0, QColor(45, 55, 70));
    body.setColorAt(0.5, QColor(80, 95, 115));
    body.setColorAt(1, QColor(35, 45, 60));
    p.setBrush(body);
    // Drawn after the antenna, which reaches y 32, so the body covers its lower end; each later
    // shape lies over earlier ones.
    p.drawRoundedRect(QRectF(6, 24, 48, 74), 8, 8);

    // Knob.
    p.setBrush(QColor(20, 20, 20));
    p.drawRoundedRect(QRectF(38, 16, 10, 10), 2, 2);

    // Display.
    QLinearGradient screen(0, 32, 0, 52);
    screen.setColorAt(0, QColor(170, 220, 255));
    screen.setColorAt(1, QColor(90, 160, 220));
    p.setBrush(screen);
    p.drawRoundedRect(QRectF(13, 32, 34, 20), 2, 2);
    p.setPen(QPen(QColor(20, 60, 110), 1.2));
    p.drawLine(QPointF(17, 38), QPointF(36, 38));
    p.drawLine(QPointF(17, 44), QPointF(30, 44));
    // The pen is cleared again, so the keypad and lamp get no outline.
    p.setPen(Qt::NoPen);

    // Keypad.
    p.setBrush(QColor(200, 205, 215));
    // Four rows of three keys, 11 units apart across and 9 down.
    for (int row = 0; row < 4; ++row)
        for (int col = 0; col < 3; ++col)
            p.drawRoundedRect(QRectF(15 + col * 11, 58 + row * 9, 8, 6), 1.5, 1.5);

    // Status lamp.
    p.setBrush(QColor(60, 220, 90));
    p.drawEllipse(QPointF(22, 28), 2, 2);
    return pixmap;
}

}  // namespace tq::app
