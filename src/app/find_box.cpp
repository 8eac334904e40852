/*
 * A modeless search dialog over the settings, opened with the standard Find key. Each change of
 * the text reruns findSettings and rebuilds both the list and hits_, which stay in step row for
 * row. Enter, or activating a row, passes the current row to showHit, which switches to the hit's
 * page, brings every stacked page around the field to the front, and focuses the field. The dialog
 * is made once and reused, so opening it again keeps the last text and hits.
 */
#include "app/find_box.h"

#include <QAction>
#include <QDialog>
#include <QKeyEvent>
#include <QLineEdit>
#include <QListWidget>
#include <QStackedWidget>
#include <QTableWidget>
#include <QVBoxLayout>

#include <vector>

#include "app/app_session.h"
#include "app/qt_text.h"
#include "programming/find_settings.h"

namespace tq::app {
namespace {

// The most hits listed; findSettings' further hits are dropped.
constexpr int kListedHits = 300;

// Every stacked page on the way to the widget comes to the front (the inner channel pages too).
void reveal(QWidget* widget) {
    // Walks from the widget up to the top. Every QStackedWidget parent on the way is set to show
    // the child on that path, so nested stacks all turn.
    for (QWidget* child = widget; child && child->parentWidget(); child = child->parentWidget())
        if (auto* stack = qobject_cast<QStackedWidget*>(child->parentWidget())) stack->setCurrentWidget(child);
}

class FindBox : public QDialog {
public:
    explicit FindBox(AppSession& s) : QDialog(&s.window()), s_(s) {
        setObjectName("FindSettings");
        setWindowTitle(ui("查找设置"));
        auto* layout = new QVBoxLayout(this);
        text_ = new QLineEdit(this);
        text_->setObjectName("FindText");
        text_->setPlaceholderText(ui("名称、键或值"));
        list_ = new QListWidget(this);
        list_->setObjectName("FindHits");
        list_->setMinimumSize(480, 300);
        layout->addWidget(text_);
        layout->addWidget(list_);
        connect(text_, &QLineEdit::textChanged, this, [this] { refill(); });
        connect(text_, &QLineEdit::returnPressed, this, [this] { showHit(list_->currentRow()); });
        connect(list_, &QListWidget::itemActivated, this, [this] { showHit(list_->currentRow()); });
        text_->installEventFilter(this);
    }

    void openBox() {
        QDialog::show();
        raise();
        activateWindow();
        text_->setFocus();
        // The old text is selected, so typing replaces it with a new search.
        text_->selectAll();
    }

protected:
    // Up and Down in the text move through the hits.
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (watched == text_ && event->type() == QEvent::KeyPress) {
            const int key = static_cast<QKeyEvent*>(event)->key();
            if (key == Qt::Key_Down || key == Qt::Key_Up) {
                // Up on the first row or Down on the last stays put. The key is taken either way,
                // so the text cursor does not move.
                const int row = list_->currentRow() + (key == Qt::Key_Down ? 1 : -1);
                if (row >= 0 && row < list_->count()) list_->setCurrentRow(row);
                return true;
            }
        }
        return QDialog::eventFilter(watched, event);
    }

private:
    void refill() {
        hits_.clear();
        list_->clear();
        const bool testShown = s_.shell().testTabVisible();
        for (SettingHit& hit : findSettings(s_.model(), utf8(text_->text()))) {
            // Hits on the hidden test page are skipped and do not count toward the cap.
            if (hit.page == SettingPage::Test && !testShown) continue;
            // The cap is checked before adding, so exactly kListedHits rows are listed at most.
            if (static_cast<int>(hits_.size()) == kListedHits) break;
            // A grid hit carries a 1-based row and reads, for example, "Name #3"; row 0 marks a
            // plain field.
            const std::string where = hit.name + (hit.row > 0 ? " #" + std::to_string(hit.row) : std::string());
            list_->addItem(ui(hit.caption) + " [" + qs(where) + "]  " + qs(hit.value));  // the value as it stands
            hits_.push_back(std::move(hit));
        }
        // The first row becomes current, so Enter shows the first hit at once.
        if (list_->count() > 0) list_->setCurrentRow(0);
    }

    void showHit(int index) {
        // currentRow is -1 on an empty list; that and any other out-of-range row do nothing.
        if (index < 0 || index >= static_cast<int>(hits_.size())) return;
        const SettingHit& hit = hits_[static_cast<std::size_t>(index)];
        auto* widget = s_.window().findChild<QWidget*>(qs(hit.name));
        if (!widget) return;
        // SettingPage numbers sit one above Page's: a hit on setting page 1 switches to Page 0.
        s_.shell().setActivePage(static_cast<Page>(static_cast<int>(hit.page) - 1));
        reveal(widget);
        // The 1-based hit row becomes the 0-based row of the grid's first column.
        if (auto* grid = qobject_cast<QTableWidget*>(widget); grid && hit.row > 0) grid->setCurrentCell(hit.row - 1, 0);
        // The main window is activated first, since the box is a window of its own and the focus
        // would otherwise stay in it.
        s_.window().activateWindow();
        widget->setFocus(Qt::ShortcutFocusReason);
    }

    AppSession& s_;
    QLineEdit* text_;
    QListWidget* list_;
    std::vector<SettingHit> hits_;
};

}  // namespace

void wireFindBox(AppSession& s) {
    // The box is a child of the main window, built once; the action only shows it again.
    auto* box = new FindBox(s);
    auto* action = new QAction(&s.window());
    action->setObjectName("KeyFind");
    action->setShortcut(QKeySequence::Find);
    s.window().addAction(action);
    QObject::connect(action, &QAction::triggered, box, [box] { box->openBox(); });
}

}  // namespace tq::app
