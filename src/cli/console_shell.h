#pragma once
// The Shell of the headless commands: messages are printed, dialogs are answered from what the
// command line gave, and the window's state is plain state.
#include <cstdio>
#include <optional>
#include <string>

#include "shell/shell.h"

namespace tq {

struct ConsoleAnswers {
    bool yes = false;                     // answer every question with OK (--yes)
    std::optional<std::string> openPath;  // what the open dialog returns
    std::optional<std::string> savePath;  // what the save dialog returns
    Page page = Page::Value;
    bool testTab = false;
};

class ConsoleShell : public Shell {
public:
    // Errors and questions go to err, information and status texts to out, all in UTF-8 and in
    // the language of the run. The progress notice is one updating line on err, shown only when
    // err is a terminal.
    explicit ConsoleShell(ConsoleAnswers answers = {}, std::FILE* out = stdout, std::FILE* err = stderr);

    Answer message(Icon icon, std::string_view caption, std::string_view text,
                   Buttons buttons = Buttons::Ok) override;
    void setStatus(int panel, std::string_view text) override;
    void progressCaption(std::string_view text) override;
    void progressLabel(std::string_view text) override;
    void progressSet(int percent) override;
    void progressShow() override;
    void progressClose() override;
    std::optional<std::string> openFile(std::string_view filter) override;
    std::optional<std::string> saveFile(std::string_view filter) override;
    std::optional<std::string> askPassword() override { return std::nullopt; }  // no dialog here
    Page activePage() const override { return answers_.page; }
    void setActivePage(Page page) override { answers_.page = page; }
    bool testTabVisible() const override { return answers_.testTab; }
    void setTestTabVisible(bool visible) override { answers_.testTab = visible; }
    void focusControl(std::string_view) override {}
    void setTimerRunning(int timer, bool running) override;
    bool timerRunning(int timer) const override;
    void dispatchOnePending() override {}

    const std::string& status(int panel) const { return status_[panel]; }  // as the operation set it

private:
    void endProgressLine();
    void printOut(const std::string& line);

    ConsoleAnswers answers_;
    std::FILE* out_;
    std::FILE* err_;
    bool progressToTerminal_;
    std::string status_[3];
    std::string label_;
    std::string lastOut_;  // the last line printed on out
    int lastPercent_ = -1;  // last percentage printed since the notice was shown
    bool progressShown_ = false;
    bool progressLine_ = false;  // a progress line is on err and not yet ended
    bool timers_[5] = {false, false, false, false, false};
};

}  // namespace tq
