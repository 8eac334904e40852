/*
 * Binds the window's file shortcuts, the recent-files menu and file drops to the session's open,
 * save and import jobs. wireFileKeys creates one window action per kFileKeys entry: an entry
 * naming a button clicks that button, and the entry without one runs save(). Each button's tooltip
 * also gains the keys that do its job. open and save both end in noteRecent, which puts the
 * session's current parameter file at the head of the recent list, and the Breadfile and
 * Bwritefile buttons call it after their own clicks. DropFilter sees every event in the
 * application, takes drags that carry exactly one local file, and runs the job queued, after the
 * drop has returned.
 */
#include "app/file_keys.h"

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QDropEvent>
#include <QMenu>
#include <QMimeData>
#include <QUrl>

#include <map>
#include <string>

#include "app/app_session.h"
#include "app/channel_plan_actions.h"
#include "app/qt_text.h"
#include "paramfile/param_file_ops.h"
#include "programming/file_status.h"
#include "userfiles/recent_files.h"

namespace tq::app {
namespace {

// One window shortcut: the object name of its action, its keys, and the button whose click it
// stands for.
struct FileKey {
    const char* action;
    QKeySequence keys;
    const char* button;  // the button whose job the key does; nullptr: save to the settings' file
};

// Ctrl+S has no button of its own, so wireFileKeys lists its keys on Bwritefile's tooltip beside
// Ctrl+Shift+S.
const FileKey kFileKeys[] = {
    {"KeyOpen", QKeySequence(Qt::CTRL | Qt::Key_O), "Breadfile"},
    {"KeySave", QKeySequence(Qt::CTRL | Qt::Key_S), nullptr},
    {"KeySaveAs", QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_S), "Bwritefile"},
    {"KeyRead", QKeySequence(Qt::Key_F5), "BReadv"},
    {"KeyWrite", QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_W), "BWritev"},
};

// Object names of the pages that take a dropped CSV plan; a drop on any widget inside one of them
// counts.
constexpr const char* kChannelPages[] = {"TS_CH16", "TS_CH32"};

// The settings are a file's now (opened or saved): it heads the recent files.
void noteRecent(AppSession& s) {
    const std::string& file = s.model().paramFile();
    // No file yet (settings never opened or saved): there is nothing to remember.
    if (file.empty()) return;
    const auto recent = recentFiles();
    // When the file already heads the list, rememberRecentFile is not called again, so saving one
    // file over and over gives no repeated failure message.
    if (!recent.empty() && recent.front() == file) return;
    // A failure to store the list only shows in status panel 2; the open or save that led here
    // still stands.
    if (!rememberRecentFile(file)) s.shell().setStatus(2, "无法保存最近的文件列表");
}

void open(AppSession& s, const std::string& path) {
    // When settleUnsavedEdits returns false, nothing is loaded and the status and recent list stay
    // as they were.
    if (!settleUnsavedEdits(s.model(), s.shell())) return;
    // Only a completed load (FileOutcome::Done) updates the status and the recent list; every
    // other outcome returns here.
    if (loadParamFileFrom(s.model(), s.state(), s.shell(), path) != FileOutcome::Done) return;
    s.shell().setStatus(2, loadedStatus(s.model().paramFile()));
    noteRecent(s);
}

void save(AppSession& s) {
    const std::string file = s.model().paramFile();
    // With no file yet, saveParamFile is used (the save-as path); otherwise the settings go
    // straight back to the file they came from.
    const FileOutcome saved =
        file.empty() ? saveParamFile(s.model(), s.shell()) : saveParamFileTo(s.model(), s.shell(), file);
    if (saved != FileOutcome::Done) return;
    s.shell().setStatus(2, savedStatus(s.model().paramFile()));
    noteRecent(s);
}

// A fresh menu is built on each request, so it always lists the stored files as they are now. The
// parent owns it, and the caller sets it to delete on close.
QMenu* recentMenu(AppSession& s, QWidget* parent) {
    auto* menu = new QMenu(parent);
    menu->setObjectName("RecentFiles");
    const auto files = recentFiles();
    // An empty list still gives the menu one entry, disabled, so it never pops up blank.
    if (files.empty()) menu->addAction(ui("(没有最近的文件)"))->setEnabled(false);
    for (const std::string& file : files) {
        QAction* a = menu->addAction(qs(file));  // a path, shown as it is
        // The path is captured by value because `files` ends with this function; the session is
        // captured by reference and must outlive the menu. Choosing an entry runs open(), which
        // asks about unsaved edits first.
        QObject::connect(a, &QAction::triggered, menu, [&s, file] { open(s, file); });
    }
    // The window's CompareAction, when it exists, is shared into the menu below a separator; the
    // menu does not own it.
    if (auto* compare = s.window().findChild<QAction*>("CompareAction")) {
        menu->addSeparator();
        menu->addAction(compare);
    }
    return menu;
}

// The local file a drag carries, or empty.
QString droppedFile(const QMimeData* mime) {
    // Anything other than exactly one URL yields empty. For example, two files dragged together
    // are ignored here and reach their widget as usual.
    if (!mime || !mime->hasUrls() || mime->urls().size() != 1) return {};
    const QUrl url = mime->urls().front();
    // A non-local URL also yields empty.
    return url.isLocalFile() ? url.toLocalFile() : QString();
}

// A drop lands on what is shown: the channel pages when they are in front, unless it is on the
// command buttons beside them.
bool onChannelPage(AppSession& s, QWidget* target) {
    // While another page is in front, a plan drop is never taken here.
    if (s.shell().activePage() != Page::Channels) return false;
    for (const char* name : kChannelPages) {
        auto* page = s.window().findChild<QWidget*>(name);
        // The target is one of the channel pages or lies inside one.
        if (page && (page == target || page->isAncestorOf(target))) return true;
    }
    // Elsewhere in the window, while the channel page is in front, any widget except a button
    // takes the plan.
    return !qobject_cast<QAbstractButton*>(target);
}

// Files dropped anywhere on the window, before a field takes the path as text.
class DropFilter : public QObject {
public:
    // The filter is parented to the main window so it is deleted with it. Because it is installed
    // on qApp, it sees drag events before any field does.
    explicit DropFilter(AppSession& s) : QObject(&s.window()), s_(s) { qApp->installEventFilter(this); }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        const QEvent::Type type = event->type();
        // Only the three drag phases are examined; every other event passes untouched.
        if (type != QEvent::DragEnter && type != QEvent::DragMove && type != QEvent::Drop) return false;
        auto* widget = qobject_cast<QWidget*>(watched);
        // Widgets of other windows, such as dialogs, keep their own drop handling.
        if (!widget || widget->window() != &s_.window()) return false;
        auto* drop = static_cast<QDropEvent*>(event);
        const QString file = droppedFile(drop->mimeData());
        if (file.isEmpty()) return false;
        // Any file not ending in .csv (in any letter case) is treated as a parameter file to open.
        const bool plan = file.endsWith(".csv", Qt::CaseInsensitive);
        // A plan dropped off the channel page is left to its widget.
        if (plan && !onChannelPage(s_, widget)) return false;
        drop->setDropAction(Qt::CopyAction);
        // Every phase is accepted, not only Drop, because otherwise the drop would not be
        // delivered here.
        drop->accept();
        if (type == QEvent::Drop) {
            // After the drop has returned: the job may ask questions.
            QMetaObject::invokeMethod(this, [this, plan, path = utf8(file)] {
                plan ? importChannelPlan(s_, &path) : open(s_, path);
            }, Qt::QueuedConnection);
        }
        // Returning true keeps the drag from the widget under it, so a field never takes the path
        // as text.
        return true;
    }

private:
    AppSession& s_;
};

}  // namespace

void wireFileKeys(AppSession& s) {
    MainWindow& w = s.window();
    // For example, Bwritefile collects both save keys and gets " (Ctrl+S, Ctrl+Shift+S)" appended
    // to its tooltip.
    std::map<std::string, QStringList> shown;  // a button's keys, for its tooltip
    for (const FileKey& key : kFileKeys) {
        auto* action = new QAction(&w);
        action->setObjectName(key.action);
        action->setShortcut(key.keys);
        w.addAction(action);
        const char* name = key.button ? key.button : "Bwritefile";
        shown[name] << key.keys.toString(QKeySequence::NativeText);
        // The key clicks the button itself, so it runs every handler connected to the click. When
        // the button does not exist, the action stays connected to nothing.
        if (!key.button) QObject::connect(action, &QAction::triggered, &w, [&s] { save(s); });
        else if (QAbstractButton* b = w.button(key.button)) QObject::connect(action, &QAction::triggered, b, &QAbstractButton::click);
    }
    // Each tooltip is extended once, after all keys are gathered; names with no button are
    // skipped.
    for (const auto& [name, keys] : shown)
        if (QAbstractButton* b = w.button(name)) b->setToolTip(b->toolTip() + " (" + keys.join(", ") + ")");
    // The buttons' own jobs leave the settings a file's too.
    for (const char* name : {"Breadfile", "Bwritefile"})
        if (QAbstractButton* b = w.button(name)) QObject::connect(b, &QAbstractButton::clicked, &w, [&s] { noteRecent(s); });

    if (QAbstractButton* openButton = w.button("Breadfile")) {
        openButton->setToolTip(openButton->toolTip() + "\n" + ui("右键: 最近的文件"));
        openButton->setContextMenuPolicy(Qt::CustomContextMenu);
        QObject::connect(openButton, &QWidget::customContextMenuRequested, openButton, [&s, openButton](const QPoint& at) {
            QMenu* menu = recentMenu(s, openButton);
            // Each right click builds a new menu, so this frees every menu after it closes.
            menu->setAttribute(Qt::WA_DeleteOnClose);
            menu->popup(openButton->mapToGlobal(at));
        });
    }
    // The window accepts drops so drags reach it at all; the filter decides what is taken.
    w.setAcceptDrops(true);
    new DropFilter(s);
}

}  // namespace tq::app
