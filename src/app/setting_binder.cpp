#include "app/setting_binder.h"

#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QFocusEvent>
#include <QHeaderView>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QRadioButton>
#include <QSignalBlocker>
#include <QSlider>
#include <QSpinBox>
#include <QStyle>
#include <QStringListModel>
#include <QStyleOptionComboBox>
#include <QTableWidget>
#include <QTimer>

#include <algorithm>
#include <unordered_map>

#include "app/gbk_validator.h"
#include "app/grid_view.h"
#include "app/qt_text.h"
#include "image/field_checks.h"
#include "lang/language.h"
#include "text/control_chars.h"

namespace tq::app {
namespace {

// Memos hold CR LF between lines; the editor uses LF.
QString memoToEditor(const GbkText& text) { return fromGbk(text).replace("\r\n", "\n"); }
GbkText editorToMemo(const QString& text) {
    QString crlf = text;
    crlf.replace("\r\n", "\n").replace('\n', "\r\n");
    return toGbkText(crlf);
}

// One item model and one set of widths per item list and language, shared by every box that
// shows it: the 32 sub-audio lists of the channel pages would otherwise build and measure 222
// items each.
struct SharedList {
    QStringListModel* model = nullptr;
    int widest = 0;  // widest item text
    int popup = 0;   // the open list's width, measured on the first popup
};

SharedList& sharedList(const std::vector<std::string>& items, const QWidget& measuring) {
    static std::unordered_map<const std::vector<std::string>*, SharedList> lists[2];
    auto [it, fresh] = lists[language() == Language::English].try_emplace(&items);
    if (fresh) {
        QStringList texts;
        for (const std::string& item : items) texts << ui(item);
        // Lives as long as the program: the boxes of every window built meanwhile use it.
        it->second.model = new QStringListModel(texts, QCoreApplication::instance());
        const QFontMetrics fm = measuring.fontMetrics();
        for (const QString& t : texts) it->second.widest = std::max(it->second.widest, fm.horizontalAdvance(t));
    }
    return it->second;
}

// A drop-down list as wide as its widest item, so no chosen item is cut ("自定义DCS" and
// "自定义DCS取反" must look different). Its size comes from that one measure, and its popup is
// made only when it first opens, which keeps the window's start quick.
class ListBox : public QComboBox {
public:
    ListBox(const std::vector<std::string>* items, QWidget* parent) : QComboBox(parent) {
        int widest = 0;
        if (items) {
            list_ = &sharedList(*items, *this);
            setModel(list_->model);
            widest = list_->widest;
        }
        QStyleOptionComboBox option;
        initStyleOption(&option);
        size_ = style()->sizeFromContents(QStyle::CT_ComboBox, &option, QSize(widest, fontMetrics().height()), this);
        setMinimumWidth(size_.width());
        setMaxVisibleItems(16);
    }
    QSize sizeHint() const override { return size_; }
    QSize minimumSizeHint() const override { return size_; }
    void showPopup() override {
        if (list_) {
            if (list_->popup == 0) list_->popup = view()->sizeHintForColumn(0) + 24;
            view()->setMinimumWidth(list_->popup);
        }
        QComboBox::showPopup();
    }

private:
    SharedList* list_ = nullptr;
    QSize size_;
};

QWidget* makeWidget(const SettingDef& def, QWidget* parent, bool bare) {
    const QString caption = bare ? QString() : ui(def.caption);
    switch (def.kind) {
        case Kind::Text: {
            auto* edit = new QLineEdit(parent);
            edit->setValidator(new GbkValidator(def.maxBytes, def.typing, edit));
            edit->setReadOnly(def.readOnly);
            return edit;
        }
        case Kind::Spin: {
            auto* spin = new QSpinBox(parent);
            spin->setRange(def.min, def.max);
            spin->setSingleStep(def.step);
            return spin;
        }
        case Kind::Check: return new QCheckBox(caption, parent);
        case Kind::Radio: return new QRadioButton(caption, parent);
        case Kind::List: {
            auto* combo = new ListBox(def.items, parent);
            return combo;
        }
        case Kind::Track: {
            auto* slider = new QSlider(Qt::Horizontal, parent);
            slider->setRange(def.min, def.max);
            slider->setPageStep(1);
            slider->setTickPosition(QSlider::TicksBelow);
            return slider;
        }
        case Kind::Memo: {
            auto* memo = new QPlainTextEdit(parent);
            memo->setReadOnly(def.readOnly);
            return memo;
        }
        case Kind::Grid: {
            auto* grid = new QTableWidget(def.rows, def.columns > 0 ? def.columns - 1 : 0, parent);
            if (def.readOnly) grid->setEditTriggers(QAbstractItemView::NoEditTriggers);
            grid->verticalHeader()->setDefaultSectionSize(20);
            configureGrid(*grid, def);
            return grid;
        }
    }
    return nullptr;
}

}  // namespace

SettingBinder::SettingBinder(SettingsModel& model, QObject* parent)
    : QObject(parent), model_(model) {
    observerId_ = model_.observe([this](const std::string& name, Change what) { onModelChange(name, what); });
}

SettingBinder::~SettingBinder() { model_.unobserve(observerId_); }

QWidget* SettingBinder::create(const SettingDef& def, QWidget* parent, bool bare) {
    QWidget* w = makeWidget(def, parent, bare);
    w->setObjectName(qs(def.name));
    w->setToolTip(ui(def.hint));
    Bound b{&def, w};
    auto [it, fresh] = bound_.emplace(def.name, b);
    if (!fresh) qWarning("setting %s laid out twice", def.name.c_str());
    connect(w, &QObject::destroyed, this, [this, name = def.name, w] {
        auto found = bound_.find(name);
        if (found != bound_.end() && found->second.widget == w) bound_.erase(found);
    });
    if (def.kind == Kind::Grid) showGrid(b); else showValue(b);
    w->setEnabled(model_.enabled(def.name));
    connectEdits(b);
    return w;
}

QWidget* SettingBinder::widget(const std::string& name) const {
    auto it = bound_.find(name);
    return it == bound_.end() ? nullptr : it->second.widget;
}

void SettingBinder::setFieldExitHandler(FieldExitHandler handler) {
    fieldExit_ = std::move(handler);
}

void SettingBinder::setFrequenciesInMhz(bool inMhz) {
    if (mhz_ == inMhz) return;
    mhz_ = inMhz;
    for (const auto& [name, b] : bound_)
        if (b.def->kind == Kind::Text && isFrequencyField(name)) showValue(b);
}

void SettingBinder::connectEdits(const Bound& b) {
    const std::string name = b.def->name;
    SettingsModel* m = &model_;
    switch (b.def->kind) {
        case Kind::Text: {
            auto* edit = static_cast<QLineEdit*>(b.widget);
            // MHz as typed goes into the settings as its seven digits at once, so that a save or a
            // write from a key, before the field is left, never takes "430.125" for 430.
            const bool frequency = isFrequencyField(name);
            connect(edit, &QLineEdit::textEdited, this, [m, name, frequency](const QString& t) {
                m->setText(name, frequency ? typedFrequency(toGbkText(t)) : toGbkText(t));
            });
            edit->installEventFilter(this);
            break;
        }
        case Kind::Spin:
            connect(static_cast<QSpinBox*>(b.widget), &QSpinBox::valueChanged, this,
                    [m, name](int v) { m->setValue(name, v); });
            break;
        case Kind::Check:
            connect(static_cast<QCheckBox*>(b.widget), &QCheckBox::clicked, this,
                    [m, name](bool on) { m->setChecked(name, on); });
            break;
        case Kind::Radio:
            connect(static_cast<QRadioButton*>(b.widget), &QRadioButton::toggled, this,
                    [m, name](bool on) { m->setChecked(name, on); });
            break;
        case Kind::List:
            connect(static_cast<QComboBox*>(b.widget), &QComboBox::activated, this,
                    [m, name](int index) { m->setValue(name, index); });
            break;
        case Kind::Track:
            connect(static_cast<QSlider*>(b.widget), &QSlider::valueChanged, this,
                    [m, name](int v) { m->setValue(name, v); });
            break;
        case Kind::Memo: {
            auto* memo = static_cast<QPlainTextEdit*>(b.widget);
            const int limit = b.def->maxBytes;
            connect(memo, &QPlainTextEdit::textChanged, this, [m, name, memo, limit] {
                const GbkText typed = editorToMemo(memo->toPlainText());
                if (limit > 0 && static_cast<int>(typed.size()) > limit &&
                    typed.size() > m->text(name).size()) {
                    // Over the limit: undo the keystroke by showing the model's text again.
                    QSignalBlocker quiet(memo);
                    memo->setPlainText(memoToEditor(m->text(name)));
                    memo->moveCursor(QTextCursor::End);
                    return;
                }
                m->setText(name, typed);
            });
            break;
        }
        case Kind::Grid:
            connect(static_cast<QTableWidget*>(b.widget), &QTableWidget::itemChanged, this,
                    [m, name](QTableWidgetItem* item) {
                        GbkText text = toGbkText(item->text());
                        // A cell is one value: a pasted line break or tab is refused, as typing is.
                        if (findControl(text.bytes()) != std::string::npos) {
                            QSignalBlocker quiet(item->tableWidget());
                            item->setText(fromGbk(m->cell(name, item->column() + 1, item->row() + 1)));
                            return;
                        }
                        m->setCell(name, item->column() + 1, item->row() + 1, std::move(text));
                    });
            break;
    }
}

void SettingBinder::onModelChange(const std::string& name, Change what) {
    auto it = bound_.find(name);
    if (it == bound_.end()) return;
    const Bound& b = it->second;
    if (what == Change::Enabled) {
        b.widget->setEnabled(model_.enabled(name));
    } else if (b.def->kind == Kind::Grid) {
        scheduleGrid(name);  // a read fills hundreds of cells: redraw once afterwards
    } else {
        showValue(b);
    }
}

void SettingBinder::showValue(const Bound& b) {
    const std::string& name = b.def->name;
    QSignalBlocker quiet(b.widget);  // the widget follows the model; no echo back
    switch (b.def->kind) {
        case Kind::Text: {
            auto* edit = static_cast<QLineEdit*>(b.widget);
            QString text = fromGbk(model_.text(name));
            if (isFrequencyField(name)) {
                // Leave what is being typed alone while it still means the settings' value.
                if (edit->hasFocus() && typedFrequency(toGbkText(edit->text())) == model_.text(name)) break;
                text = fromGbk(shownFrequency(model_.text(name), mhz_));
            }
            if (edit->text() != text) {
                if (auto* rules = edit->findChild<GbkValidator*>({}, Qt::FindDirectChildrenOnly))
                    rules->expect(text);
                edit->setText(text);
            }
            break;
        }
        case Kind::Spin: {
            auto* spin = static_cast<QSpinBox*>(b.widget);
            const int v = model_.value(name);
            // Leave a half-typed number alone while it still means the model's value.
            if (spin->value() != v || spin->text().isEmpty()) spin->setValue(v);
            break;
        }
        case Kind::Check: static_cast<QCheckBox*>(b.widget)->setChecked(model_.checked(name)); break;
        case Kind::Radio: static_cast<QRadioButton*>(b.widget)->setChecked(model_.checked(name)); break;
        case Kind::List: static_cast<QComboBox*>(b.widget)->setCurrentIndex(model_.value(name)); break;
        case Kind::Track: static_cast<QSlider*>(b.widget)->setValue(model_.value(name)); break;
        case Kind::Memo: {
            auto* memo = static_cast<QPlainTextEdit*>(b.widget);
            const QString text = memoToEditor(model_.text(name));
            if (memo->toPlainText() != text) memo->setPlainText(text);
            break;
        }
        case Kind::Grid: break;
    }
}

void SettingBinder::scheduleGrid(const std::string& name) {
    if (!gridsDue_.insert(name).second) return;
    QTimer::singleShot(0, this, [this, name] {
        gridsDue_.erase(name);
        auto it = bound_.find(name);
        if (it != bound_.end()) showGrid(it->second);
    });
}

void SettingBinder::showGrid(const Bound& b) {
    auto* grid = static_cast<QTableWidget*>(b.widget);
    const std::string& name = b.def->name;
    QSignalBlocker quiet(grid);
    QStringList titles, numbers;
    for (int c = 1; c < b.def->columns; ++c) titles << ui(toUtf8(model_.cell(name, c, 0)));
    for (int r = 1; r <= b.def->rows; ++r) numbers << fromGbk(model_.cell(name, 0, r));
    grid->setHorizontalHeaderLabels(titles);
    grid->setVerticalHeaderLabels(numbers);
    for (int r = 1; r <= b.def->rows; ++r) {
        for (int c = 1; c < b.def->columns; ++c) {
            const QString text = fromGbk(model_.cell(name, c, r));
            QTableWidgetItem* item = grid->item(r - 1, c - 1);
            if (!item) {
                if (text.isEmpty()) continue;
                grid->setItem(r - 1, c - 1, new QTableWidgetItem(text));
            } else if (item->text() != text) {
                item->setText(text);
            }
        }
    }
}

bool SettingBinder::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::FocusOut) model_.sealEdit();  // typing here again is a new step
    if (event->type() == QEvent::FocusOut && fieldExit_ && !refocusing_) {
        const auto reason = static_cast<QFocusEvent*>(event)->reason();
        // Only a move to another control of the window counts as leaving the field.
        if (reason != Qt::ActiveWindowFocusReason && reason != Qt::PopupFocusReason) {
            auto* field = static_cast<QWidget*>(watched);
            // The field the focus had moved to is not being left by the person.
            auto refocus = [this, field] {
                refocusing_ = true;
                field->setFocus(Qt::OtherFocusReason);
                refocusing_ = false;
            };
            const std::string name = utf8(field->objectName());
            if (fieldExit_(name, refocus)) QTimer::singleShot(0, field, refocus);  // after the focus change has settled
            else if (auto it = bound_.find(name); it != bound_.end() && isFrequencyField(name)) showValue(it->second);
        }
    }
    return QObject::eventFilter(watched, event);
}

}  // namespace tq::app
