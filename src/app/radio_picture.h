#pragma once
// The small picture of the main window and the version dialog: a hand-held radio, painted.
#include <QPixmap>

namespace tq::app {

QPixmap radioPicture(int height);

}  // namespace tq::app
