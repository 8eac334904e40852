#pragma once
// A Shell that shows nothing, for jobs that report in a line of their own (one terminal of a
// fleet run): it keeps the first error and the status texts, cancels every question and
// dialog, and plays the window's state as plain state.
#include <string>

#include "shell/shell.h"

namespace tq {

class QuietShell : public Shell {
public:
    std::string firstError;  // the first error message, empty when none came
    std::string status[3];

    Answer message(Icon icon, std::string_view, std::string_view text, Buttons) override {
        if (icon == Icon::Error && firstError.empty()) firstError = text;
        return Answer::Cancel;
    }
    void setStatus(int panel, std::string_view text) override {
        if (panel >= 0 && panel < 3) status[panel] = text;
    }
    void progressCaption(std::string_view) override {}
    void progressLabel(std::string_view) override {}
    void progressSet(int) override {}
    void progressShow() override {}
    void progressClose() override {}
    std::optional<std::string> openFile(std::string_view) override { return std::nullopt; }
    std::optional<std::string> saveFile(std::string_view) override { return std::nullopt; }
    std::optional<std::string> askPassword() override { return std::nullopt; }
    Page activePage() const override { return page_; }
    void setActivePage(Page page) override { page_ = page; }
    bool testTabVisible() const override { return false; }
    void setTestTabVisible(bool) override {}
    void focusControl(std::string_view) override {}
    void setTimerRunning(int, bool) override {}
    bool timerRunning(int) const override { return false; }
    void dispatchOnePending() override {}

private:
    Page page_ = Page::Value;
};

}  // namespace tq
