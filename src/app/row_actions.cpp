/*
 * Gives the two channel pages and the phone book grid row-level editing: copy, cut, paste, clear,
 * insert, delete and move. Each job is a QAction with a shortcut and a context-menu entry. A
 * RowEditor subclass per host turns that host's selection into a first row and a count, numbered
 * from 1. The job functions pass these to the core's row operations on the settings model, then
 * reselect where rows were pasted or moved. Each host keeps its actions in a property that
 * rowActionsOf reads back.
 */
#include "app/row_actions.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QEvent>
#include <QGridLayout>
#include <QLabel>
#include <QMouseEvent>
#include <QPointer>
#include <QTableWidget>

#include <algorithm>
#include <cstdlib>
#include <functional>
#include <vector>

#include "app/app_session.h"
#include "app/qt_text.h"
#include "programming/row_ops.h"
#include "settings/catalogue.h"
#include "settings/column_switch.h"
#include "settings/settings_model.h"
#include "shell/shell.h"

namespace tq::app {
namespace {

// Property holding a host's QList<QAction*>; the channel page gets a copy of its box's list.
constexpr const char* kActionsProperty = "tqRowActions";

// The rows one editor works on, and how it shows them selected.
class RowEditor : public QObject {
public:
    // Parented to the host, so the editor is deleted with it.
    RowEditor(AppSession& session, RowTable table, QWidget* host)
        : QObject(host), session_(session), table_(table), host_(host) {}

    // First row counts from 1, and the count is at least 1 in both subclasses.
    virtual std::pair<int, int> selection() const = 0;  // first row, count
    virtual void select(int first, int count) = 0;

    AppSession& session() { return session_; }
    RowTable table() const { return table_; }
    QWidget* host() const { return host_; }

private:
    AppSession& session_;
    RowTable table_;
    QWidget* host_;
};

// A channel page: the row captions select (Shift extends), a field's focus selects its row.
class ChannelRows : public RowEditor {
public:
    ChannelRows(AppSession& session, QWidget* box, int firstChannel, std::vector<QLabel*> labels)
        : RowEditor(session, RowTable::Channels, box), first_(firstChannel), labels_(std::move(labels)) {
        // ClickFocus lets the box take focus when a caption is clicked, so the WidgetShortcut keys
        // reach it.
        box->setFocusPolicy(Qt::ClickFocus);
        for (QLabel* label : labels_) {
            label->setCursor(Qt::PointingHandCursor);
            label->installEventFilter(this);
        }
        // Every focus change in the application arrives here; followFocus ignores widgets outside
        // the box.
        connect(qApp, &QApplication::focusChanged, this, [this](QWidget*, QWidget* now) { followFocus(now); });
        // Selects the page's first channel, replacing the initial anchor_ and end_ of 1.
        select(first_, 1);
    }

    // Anchor and end may lie either way: anchor 5 and end 3 give {3, 3}.
    std::pair<int, int> selection() const override { return {std::min(anchor_, end_), std::abs(end_ - anchor_) + 1}; }

    void select(int first, int count) override {
        // Both ends are clamped to this page's channels: select(first_ - 1, 3) gives rows first_
        // to first_ + 1.
        anchor_ = std::clamp(first, first_, last());
        end_ = std::clamp(first + count - 1, first_, last());
        show();
    }

protected:
    // Only presses on the captions are handled; returning false still lets the label receive them.
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() != QEvent::MouseButtonPress) return false;
        const auto it = std::find(labels_.begin(), labels_.end(), watched);
        if (it == labels_.end()) return false;
        const int n = first_ + static_cast<int>(it - labels_.begin());
        const auto* mouse = static_cast<QMouseEvent*>(event);
        const auto [from, count] = selection();
        const bool inside = n >= from && n < from + count;
        // Shift moves only the end, extending from the anchor. A right click inside the selection
        // keeps it, so the menu acts on all of it. Other clicks select the one row.
        if (mouse->modifiers() & Qt::ShiftModifier) {
            end_ = n;
            show();
        } else if (!(mouse->button() == Qt::RightButton && inside)) {
            select(n, 1);
        }
        host()->setFocus(Qt::MouseFocusReason);  // the row keys act on the rows, not a field
        return false;
    }

private:
    int last() const { return first_ + static_cast<int>(labels_.size()) - 1; }

    // The row comes from the trailing digits of the focused widget's name, so a name ending in 12
    // means row 12. Names without digits, or out of the page's range, are ignored.
    void followFocus(QWidget* now) {
        if (!now || now == host() || !host()->isAncestorOf(now)) return;
        const QString name = now->objectName();
        qsizetype digits = name.size();
        while (digits > 0 && name[digits - 1].isDigit()) --digits;
        bool ok = false;
        const int n = name.mid(digits).toInt(&ok);
        if (!ok || n < first_ || n > last()) return;
        if (QApplication::keyboardModifiers() & Qt::ShiftModifier) end_ = n;
        else anchor_ = end_ = n;
        show();
    }

    // Highlighted through palette roles, so the selection follows the desktop theme.
    void show() {
        const auto [from, count] = selection();
        for (std::size_t i = 0; i < labels_.size(); ++i) {
            const int n = first_ + static_cast<int>(i);
            const bool on = n >= from && n < from + count;
            labels_[i]->setStyleSheet(on ? "background: palette(highlight); color: palette(highlighted-text);" : "");
        }
    }

    int first_;
    std::vector<QLabel*> labels_;
    int anchor_ = 1, end_ = 1;
};

// The phone book grid: its own selection, as whole rows.
class GridRows : public RowEditor {
public:
    GridRows(AppSession& session, QTableWidget* grid) : RowEditor(session, RowTable::PhoneBook, grid), grid_(grid) {
        grid->setContextMenuPolicy(Qt::ActionsContextMenu);
    }

    // The selected ranges are merged into one span from top to bottom. With nothing selected, the
    // current row is used, or row 0 when there is none. Rows 2 to 4, counted from 0, give {3, 3}.
    std::pair<int, int> selection() const override {
        int top = grid_->rowCount(), bottom = -1;
        for (const QTableWidgetSelectionRange& r : grid_->selectedRanges()) {
            top = std::min(top, r.topRow());
            bottom = std::max(bottom, r.bottomRow());
        }
        if (bottom < 0) top = bottom = std::max(grid_->currentRow(), 0);
        return {top + 1, bottom - top + 1};
    }

    void select(int first, int count) override {
        grid_->clearSelection();
        // Converts the 1-based rows to 0-based and clamps them. NoUpdate moves the current cell
        // without touching the selection, then whole rows are selected.
        const int top = std::clamp(first, 1, grid_->rowCount()) - 1;
        const int bottom = std::clamp(first + count - 1, 1, grid_->rowCount()) - 1;
        grid_->setCurrentCell(top, 0, QItemSelectionModel::NoUpdate);
        grid_->setRangeSelected(QTableWidgetSelectionRange(top, 0, bottom, grid_->columnCount() - 1), true);
    }

private:
    QTableWidget* grid_;
};

void copy(RowEditor& e) {
    const auto [first, count] = e.selection();
    QApplication::clipboard()->setText(qs(copyRows(e.session().model(), e.table(), first, count)));
}

void paste(RowEditor& e) {
    const auto [first, count] = e.selection();
    const PasteOutcome outcome =
        pasteRows(e.session().model(), e.table(), first, count, utf8(QApplication::clipboard()->text()));
    // When any line is refused, an error names the refused lines and the selection stays as it
    // was.
    if (!outcome.refused.empty()) {
        e.session().shell().message(Icon::Error, kErrorCaption, "粘贴被拒绝:" + refusedLines(outcome.refused));
        return;
    }
    // The pasted rows become the selection, whether the paste covered more or fewer rows than were
    // selected.
    if (outcome.rows > 0) e.select(first, outcome.rows);
}

void clear(RowEditor& e) {
    const auto [first, count] = e.selection();
    clearRows(e.session().model(), e.table(), first, count);
}

void insert(RowEditor& e) {
    const auto [first, count] = e.selection();
    SettingsModel& model = e.session().model();
    // The person is asked only when the last row's content would be pushed out; any answer but OK
    // cancels the insert.
    if (droppedByInsert(model, e.table(), first, count) &&
        e.session().shell().message(Icon::Question, kInfoCaption, "最后一行的内容将被移出表格,是否继续?",
                                    Buttons::OkCancel) != Answer::Ok)
        return;
    insertRows(model, e.table(), first, count);
}

void remove(RowEditor& e) {
    const auto [first, count] = e.selection();
    deleteRows(e.session().model(), e.table(), first, count);
}

void move(RowEditor& e, int by) {
    const auto [first, count] = e.selection();
    // The selection follows the rows only when moveRows reports that they moved.
    if (moveRows(e.session().model(), e.table(), first, count, by)) e.select(first + by, count);
}

struct RowJob {
    const char* name;
    const char* text;
    QKeySequence keys;
    bool rowsOnly;  // the key acts only while the rows themselves have the focus, not a field
    std::function<void(RowEditor&)> run;
};

const std::vector<RowJob>& rowJobs() {
    // Built once; the list order is the context-menu order. Cut copies and then clears, so the
    // rows keep their places.
    static const std::vector<RowJob> jobs = {
        {"RowCopy", "复制行", QKeySequence::Copy, true, copy},
        {"RowCut", "剪切行", QKeySequence::Cut, true, [](RowEditor& e) { copy(e); clear(e); }},
        {"RowPaste", "粘贴行", QKeySequence::Paste, true, paste},
        {"RowClear", "清除行", QKeySequence(Qt::Key_Delete), true, clear},
        {"RowInsert", "插入行", QKeySequence(Qt::ALT | Qt::Key_Insert), false, insert},
        {"RowDelete", "删除行", QKeySequence(Qt::ALT | Qt::Key_Delete), false, remove},
        {"RowUp", "上移", QKeySequence(Qt::ALT | Qt::Key_Up), false, [](RowEditor& e) { move(e, -1); }},
        {"RowDown", "下移", QKeySequence(Qt::ALT | Qt::Key_Down), false, [](RowEditor& e) { move(e, 1); }},
    };
    return jobs;
}

void addActions(RowEditor* editor) {
    QList<QAction*> actions;
    for (const RowJob& job : rowJobs()) {
        auto* action = new QAction(ui(job.text), editor->host());
        action->setObjectName(job.name);
        action->setShortcut(job.keys);
        // WidgetShortcut fires only while the host itself has focus, so Copy, Paste and Delete
        // keep their usual meaning in a text field. The Alt keys also work from a field inside the
        // host.
        action->setShortcutContext(job.rowsOnly ? Qt::WidgetShortcut : Qt::WidgetWithChildrenShortcut);
        // The editor is the connection's context, so the connection ends when the editor is
        // deleted.
        QObject::connect(action, &QAction::triggered, editor, [editor, run = job.run] { run(*editor); });
        editor->host()->addAction(action);
        actions << action;
    }
    editor->host()->setProperty(kActionsProperty, QVariant::fromValue(actions));
}

// The caption label of the row that holds field, in its grid layout.
QLabel* rowCaption(QWidget* field) {
    // The caption is whatever label sits in column 0 of the field's row, in its parent's grid
    // layout; other layouts give none.
    auto* grid = field && field->parentWidget() ? qobject_cast<QGridLayout*>(field->parentWidget()->layout()) : nullptr;
    if (!grid) return nullptr;
    int row = 0, column = 0, rows = 0, columns = 0;
    const int index = grid->indexOf(field);
    if (index < 0) return nullptr;
    grid->getItemPosition(index, &row, &column, &rows, &columns);
    QLayoutItem* item = grid->itemAtPosition(row, 0);
    return item ? qobject_cast<QLabel*>(item->widget()) : nullptr;
}

void wireChannelPage(AppSession& s, const char* pageName, int firstChannel) {
    auto* page = s.window().findChild<QWidget*>(pageName);
    if (!page) return;
    std::vector<QLabel*> labels;
    QWidget* box = nullptr;
    for (int n = firstChannel; n < firstChannel + kChannelsPerPage; ++n) {
        auto* field = page->findChild<QWidget*>(qs(memberName("EChName", n)));
        QLabel* label = rowCaption(field);
        // One missing field or caption leaves the whole page without row actions.
        if (!label) return;
        labels.push_back(label);
        // The box is the parent of the last field; every field is assumed to share it.
        box = field->parentWidget();
    }
    // Must come before the property is copied to the page, or the page would get an empty value.
    addActions(new ChannelRows(s, box, firstChannel, std::move(labels)));
    // The page's context menu takes the actions from the page.
    page->setProperty(kActionsProperty, box->property(kActionsProperty));
}

}  // namespace

QList<QAction*> rowActionsOf(QWidget* host) {
    // A null host, or one with no actions, gives an empty list.
    return host ? host->property(kActionsProperty).value<QList<QAction*>>() : QList<QAction*>();
}

void wireRowActions(AppSession& s) {
    wireChannelPage(s, "TS_CH16", 1);
    // The second page numbers its channels on from the first page's last channel.
    wireChannelPage(s, "TS_CH32", 1 + kChannelsPerPage);
    // The phone book gets actions only when its grid exists.
    if (auto* grid = s.window().findChild<QTableWidget*>("SGPhoneBook")) addActions(new GridRows(s, grid));
}

}  // namespace tq::app
