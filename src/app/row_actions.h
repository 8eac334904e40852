#pragma once
// Whole rows on both channel pages and in the phone book grid: select them (a channel page by
// its row captions, Shift extends; the grid as a table selects), copy, cut, paste, clear, insert,
// delete and move them, through the core's row operations. Each change is one undo step.
#include <QList>

class QAction;
class QWidget;

namespace tq::app {

class AppSession;

void wireRowActions(AppSession& session);

// The row actions a page or grid carries (for its context menu); empty for any other widget.
QList<QAction*> rowActionsOf(QWidget* host);

}  // namespace tq::app
