#pragma once
// The Shell drawn by Qt: message boxes, the status bar, the progress notice, file dialogs, the
// password dialog, the pages and the timers of the main window.
#include <QString>

#include "shell/shell.h"

namespace tq::app {

class MainWindow;
class WriteDataForm;

// "数据文件(*.ini)|*.ini" (description|pattern pairs) as a Qt name filter list.
QString qtFileFilter(std::string_view filter);

class QtShell : public Shell {
public:
    QtShell(MainWindow& window, WriteDataForm& notice);

    Answer message(Icon icon, std::string_view caption, std::string_view text,
                   Buttons buttons = Buttons::Ok) override;
    void setStatus(int panel, std::string_view text) override;
    void progressCaption(std::string_view text) override;
    void progressLabel(std::string_view text) override;
    void progressSet(int percent) override;
    void progressShow() override;
    void progressClose() override;
    void progressCancel(Cancel cancel) override;
    bool cancelRequested() override;
    std::optional<std::string> openFile(std::string_view filter) override;
    std::optional<std::string> saveFile(std::string_view filter) override;
    // A folder (the window's own matter: no job of the core asks for one); nullopt when cancelled.
    std::optional<std::string> chooseFolder(std::string_view title);
    std::optional<std::string> askPassword() override;
    Page activePage() const override;
    void setActivePage(Page page) override;
    bool testTabVisible() const override;
    void setTestTabVisible(bool visible) override;
    void focusControl(std::string_view name) override;
    void setTimerRunning(int timer, bool running) override;
    bool timerRunning(int timer) const override;
    void dispatchOnePending() override;

private:
    MainWindow& window_;
    WriteDataForm& notice_;
};

}  // namespace tq::app
