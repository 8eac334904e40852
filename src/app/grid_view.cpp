/*
 * Fits a settings grid with a delegate and an event keeper that share atEnd, isTab and leave.
 * GridDelegate gives line-edit cell editors a GbkValidator when the column has a rule, shows a
 * clipped text in a tooltip, and on Tab past the grid's end commits, closes the editor and leaves.
 * GridKeeper does the same leaving when no editor is open, and splits the viewport width among the
 * columns until the person resizes one.
 */
#include "app/grid_view.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QHeaderView>
#include <QHelpEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QStyledItemDelegate>
#include <QTableWidget>
#include <QToolTip>

#include <string>

#include "app/gbk_validator.h"
#include "settings/grid_columns.h"
#include "settings/setting_def.h"

namespace tq::app {
namespace {

// Whether index is the grid's last cell going forward (first going back).
bool atEnd(const QTableWidget& grid, const QModelIndex& index, bool forward) {
    // No current cell counts as an end, so Tab leaves at once.
    if (!index.isValid()) return true;
    // For example, in a 3×2 grid the forward end is row 2, column 1.
    return forward ? index.row() == grid.rowCount() - 1 && index.column() == grid.columnCount() - 1
                   : index.row() == 0 && index.column() == 0;
}

// Moves the keyboard focus to the control before or after the grid.
void leave(QTableWidget& grid, bool forward) {
    // With Tab navigation off, the grid does not take the synthetic Tab for its own cells, so the
    // focus moves to the next or previous control. It is turned back on afterwards. GridKeeper
    // relies on the off state to let this Tab pass.
    grid.setTabKeyNavigation(false);
    QKeyEvent tab(QEvent::KeyPress, forward ? Qt::Key_Tab : Qt::Key_Backtab, Qt::NoModifier);
    QApplication::sendEvent(&grid, &tab);
    grid.setTabKeyNavigation(true);
}

bool isTab(const QKeyEvent& key, bool& forward) {
    // Ctrl+Tab and Alt+Tab are never treated as leaving keys.
    if (key.modifiers() & (Qt::ControlModifier | Qt::AltModifier)) return false;
    forward = key.key() == Qt::Key_Tab && !(key.modifiers() & Qt::ShiftModifier);
    return key.key() == Qt::Key_Tab || key.key() == Qt::Key_Backtab;
}

class GridDelegate : public QStyledItemDelegate {
public:
    GridDelegate(QTableWidget& grid, const SettingDef& def) : QStyledItemDelegate(&grid), grid_(grid), def_(def) {}

    QWidget* createEditor(QWidget* parent, const QStyleOptionViewItem& option, const QModelIndex& index) const override {
        QWidget* editor = QStyledItemDelegate::createEditor(parent, option, index);
        if (auto* edit = qobject_cast<QLineEdit*>(editor))
            if (const GridColumnRule* rule = gridColumnRule(def_.name, index.column() + 1)) {
                auto* validator = new GbkValidator(rule->maxBytes, rule->typing, edit);
                // What the cell holds already (the start-up hint, a file's text) may stay.
                validator->expect(index.data(Qt::EditRole).toString());
                edit->setValidator(validator);
            }
        return editor;
    }

    bool helpEvent(QHelpEvent* event, QAbstractItemView* view, const QStyleOptionViewItem& option,
                   const QModelIndex& index) override {
        if (event->type() == QEvent::ToolTip) {
            const QString text = index.data(Qt::DisplayRole).toString();
            // The room is the cell's width less the focus-frame margin, plus one pixel, on each
            // side.
            const int room = option.rect.width() - 2 * (view->style()->pixelMetric(QStyle::PM_FocusFrameHMargin) + 1);
            if (!text.isEmpty() && option.fontMetrics.horizontalAdvance(text) > room) {
                // The text is escaped so the cell's text shows literally, never as rich text.
                QToolTip::showText(event->globalPos(), text.toHtmlEscaped(), view);
                return true;
            }
            // When the text fits, any tooltip is hidden and the event is still taken, so no item
            // tooltip shows.
            QToolTip::hideText();
            event->ignore();
            return true;
        }
        return QStyledItemDelegate::helpEvent(event, view, option, index);
    }

protected:
    // Tab in the editor of the last cell ends the edit and leaves the grid.
    bool eventFilter(QObject* object, QEvent* event) override {
        bool forward = true;
        // The grid's current index is the cell being edited.
        if (event->type() == QEvent::KeyPress && isTab(*static_cast<QKeyEvent*>(event), forward) &&
            atEnd(grid_, grid_.currentIndex(), forward)) {
            auto* editor = qobject_cast<QWidget*>(object);
            // The edit is committed before the editor closes, so the typed text is kept; NoHint
            // moves to no other cell.
            emit commitData(editor);
            emit closeEditor(editor, NoHint);
            leave(grid_, forward);
            return true;
        }
        return QStyledItemDelegate::eventFilter(object, event);
    }

private:
    QTableWidget& grid_;
    const SettingDef& def_;
};

// Tab on the last cell (not editing) leaves the grid; the columns share the grid's width until
// the person widens one.
class GridKeeper : public QObject {
public:
    explicit GridKeeper(QTableWidget& grid) : QObject(&grid), grid_(grid) {
        connect(grid.horizontalHeader(), &QHeaderView::sectionResized, this, [this] {
            // A resize outside share() comes from the person. From then on widened_ stays set and
            // sharing stops for good.
            if (!fitting_) widened_ = true;
        });
        grid.installEventFilter(this);
        grid.viewport()->installEventFilter(this);  // its size is the room the columns share
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        bool forward = true;
        // leave() sends its own Tab with the grid's Tab navigation off: that one passes.
        if (event->type() == QEvent::KeyPress && grid_.tabKeyNavigation() &&
            isTab(*static_cast<QKeyEvent*>(event), forward) && atEnd(grid_, grid_.currentIndex(), forward)) {
            leave(grid_, forward);
            return true;
        }
        if (watched == grid_.viewport() && event->type() == QEvent::Resize) share();
        // Always false, so the grid still gets every event, including the resize.
        return false;
    }

private:
    void share() {
        const int columns = grid_.columnCount();
        const int width = grid_.viewport()->width();
        // Nothing is shared with no columns, with no width, or after the person has widened a
        // column.
        if (widened_ || columns == 0 || width <= 0) return;
        fitting_ = true;
        QHeaderView* header = grid_.horizontalHeader();
        // Every column but the last gets the same share; for example, 3 columns at 400 px give 133
        // px each, and the stretched last column takes the remaining 134. fitting_ marks these
        // resizes as the program's.
        for (int c = 0; c < columns - 1; ++c) header->resizeSection(c, width / columns);
        fitting_ = false;
    }

    QTableWidget& grid_;
    bool fitting_ = false;
    bool widened_ = false;
};

}  // namespace

void configureGrid(QTableWidget& grid, const SettingDef& def) {
    QHeaderView* header = grid.horizontalHeader();
    // The person can drag the columns, and the last one stretches over what is left.
    header->setSectionResizeMode(QHeaderView::Interactive);
    header->setStretchLastSection(true);
    // The delegate and the keeper are both parented to the grid and go with it.
    grid.setItemDelegate(new GridDelegate(grid, def));
    new GridKeeper(grid);
}

}  // namespace tq::app
