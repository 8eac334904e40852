#pragma once
// A label that reports double clicks: the channel-flag column captions and the picture.
#include <QLabel>

namespace tq::app {

class ClickableLabel : public QLabel {
    Q_OBJECT
public:
    using QLabel::QLabel;

signals:
    void doubleClicked();

protected:
    void mouseDoubleClickEvent(QMouseEvent* event) override;
};

}  // namespace tq::app
