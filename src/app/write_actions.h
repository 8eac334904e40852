#pragma once
// The window's write (BWritev): the changes it will make in the terminal shown first, written
// only once confirmed, and the written sectors verified afterwards. Both choices are on the
// button's context menu and remembered; the preview also has its "don't show again".
#include <string>

class QWidget;

namespace tq::app {

class AppSession;

void wireWriteActions(AppSession& session);
void writeFromWindow(AppSession& session);

// The preview: the change lines, Write or Cancel; true to write. dontShowAgain is set from its
// check box.
bool confirmWrite(QWidget* parent, const std::string& lines, bool& dontShowAgain);

}  // namespace tq::app
