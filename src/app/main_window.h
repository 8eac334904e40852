#pragma once
// The main window: the seven pages built from the layout tables, the command buttons, the
// port choice, the picture, the status bar and the four timers.
#include <QMainWindow>

#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "app/field_exit.h"
#include "settings/app_state.h"
#include "settings/settings_model.h"
#include "shell/shell.h"

class QAbstractButton;
class QAction;
class QLabel;
class QTabWidget;
class QTimer;

namespace tq::app {

class SettingBinder;

class MainWindow : public QMainWindow {
    Q_OBJECT
public:
    // The actions that talk to the terminal are attached here; unset hooks do nothing.
    struct Hooks {
        std::function<void(Page)> pageChangedByUser;  // PageControl1, by the person only
        std::function<void()> pictureDoubleClicked;   // Image1
        std::function<void()> beforeExit;             // BExit, before the window closes
        std::function<void()> closing;                // the window closes, by any means
        std::function<bool()> mayClose;               // unsaved edits settled; false keeps it open
    };

    // Which pages the constructor builds: all of them, or only the first one, so that the window
    // can be shown at once and buildRemainingPages() fills in the rest right after.
    enum class Pages { All, FirstOnly };

    MainWindow(SettingsModel& model, AppState& state, Pages pages = Pages::All);
    ~MainWindow() override;

    Hooks& hooks() { return hooks_; }

    // Builds the pages the constructor left out, in place; nothing when all are built.
    void buildRemainingPages();
    // The size the window opens at: wide enough for every page built so far.
    QSize openingSize() const { return openingSize_; }
    SettingsModel& model() { return model_; }
    AppState& state() { return state_; }

    // A command button by its name (BReadv, B_TXMD, Button6, ...); nullptr if there is none.
    QAbstractButton* button(const std::string& name) const;
    // Runs handler when the named button is clicked; a button on a page that is built after
    // the first paint gets its handler when the page is built.
    void onClick(const std::string& name, std::function<void()> handler);

    Page activePage() const;
    void setActivePage(Page page);  // by the program: no page-change action
    bool testTabVisible() const;
    // Showing the test tab also enables the buttons that the unlock opens.
    void setTestTabVisible(bool visible);

    void setStatus(int panel, const QString& text);
    QString status(int panel) const;
    QTimer* timer(int number) const;  // Timer1 .. Timer4

    void setFieldExitHandler(FieldExitHandler handler);
    // Every frequency field in MHz with four decimals, or in the settings' seven digits.
    void setFrequenciesInMhz(bool inMhz);
    bool frequenciesInMhz() const;

    // A note after the caption and the file's name (the demonstration says so).
    void setCaptionNote(const QString& note);
    QAction* undoAction() const { return undo_; }
    QAction* redoAction() const { return redo_; }

protected:
    void closeEvent(QCloseEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QWidget* buildCommandColumn(QWidget* parent);
    QWidget* buildPage(int index);
    void wirePageButtons();
    // Puts page(i) in the place of every page after the first; returns the pages it replaced.
    std::vector<QWidget*> replaceLaterPages(const std::function<QWidget*(int index)>& page);
    // The window's width with every page, measured while the later pages are outlines.
    int outlineWidth();
    // The window's width with the pages built, each whole.
    int wholeWidth();
    void refreshSizes();
    void fitPages();
    void buildStatusBar();
    void buildTimers();
    void buildUndoActions();
    void showHistoryState();

    SettingsModel& model_;
    AppState& state_;
    Hooks hooks_;
    SettingBinder* binder_;
    QTabWidget* pages_;
    QLabel* panels_[3] = {};
    QTimer* timers_[4] = {};
    QAction* undo_ = nullptr;
    QAction* redo_ = nullptr;
    QString captionNote_;
    bool closeSettled_ = false;  // BExit asked about unsaved edits already
    bool programPageChange_ = false;
    bool pagesMissing_ = false;
    QSize openingSize_;
    // Handlers for buttons on the pages built after the first paint, attached once they exist.
    std::vector<std::pair<std::string, std::function<void()>>> laterClicks_;
};

}  // namespace tq::app
