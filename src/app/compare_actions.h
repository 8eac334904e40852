#pragma once
// "对比...": the window's settings beside a parameter file, a backup image of the terminal's
// memory or the terminal itself, as the core's comparison gives them (the lines of
// `tq350 diff OTHER SETTINGS`: the other side's value left of the arrow, the window's right).
// On the right-click menus of "写入数据" and "文件读取", and Ctrl+Shift+D.
#include <string>

namespace tq::app {

class AppSession;

void wireCompareActions(AppSession& session);

// Asks what to compare with, then compares.
void compareFromWindow(AppSession& session);

enum class CompareWith { File, Terminal };
// A file: the one chosen in the file dialog. The differences come up in their dialog.
void compareWith(AppSession& session, CompareWith other);

}  // namespace tq::app
