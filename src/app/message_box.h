#pragma once
// A message box wide enough for its whole caption: Qt sizes a box by its text and buttons, so
// a short text under a long caption ("Cannot save the port setting", an English caption) had
// the window system cut the caption.
class QMessageBox;

namespace tq::app {

void fitCaption(QMessageBox& box);

}  // namespace tq::app
