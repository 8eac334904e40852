#pragma once
// The window's keys for its files and the terminal (Ctrl+O open, Ctrl+S save to the file the
// settings came from, Ctrl+Shift+S save as, F5 read, Ctrl+Shift+W write), the recent files on
// the Open button's context menu, and files dropped on the window: a parameter file opens (after
// the unsaved-edits question), a CSV plan dropped on a channel page is imported.
namespace tq::app {

class AppSession;

void wireFileKeys(AppSession& session);

}  // namespace tq::app
