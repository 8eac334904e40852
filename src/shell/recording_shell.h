#pragma once
// A Shell for tests: records every call as one line of text, answers from scripted queues.
#include <deque>
#include <optional>
#include <string>
#include <vector>

#include "shell/shell.h"

namespace tq {

class RecordingShell : public Shell {
public:
    // Every call, in order, e.g. "message error 错误信息: 终端未能接通", "status 2: 读取数据",
    // "progress 40", "progress show".
    std::vector<std::string> calls;

    // Scripted answers; when a queue is empty: Ok, cancelled dialog, cancelled password.
    std::deque<Answer> answers;
    std::deque<std::optional<std::string>> files;
    std::deque<std::optional<std::string>> passwords;

    std::string status[3] = {"终端写频软件", " ", ""};
    std::string caption, label;
    int percent = 0;
    bool progressVisible = false;
    Cancel cancel = Cancel::NotOffered;
    // The person cancels once the bar has reached this value, on a notice that offers it.
    std::optional<int> cancelAtPercent;
    Page page = Page::Value;
    bool testTab = false;
    std::string focused;
    bool timers[5] = {false, true, false, false, false};
    int dispatched = 0;

    // Only the message-box lines, as "caption: text".
    std::vector<std::string> messages() const;

    Answer message(Icon icon, std::string_view caption, std::string_view text,
                   Buttons buttons = Buttons::Ok) override;
    void setStatus(int panel, std::string_view text) override;
    void progressCaption(std::string_view text) override;
    void progressLabel(std::string_view text) override;
    void progressSet(int percent) override;
    void progressShow() override;
    void progressClose() override;
    void progressCancel(Cancel offer) override;
    bool cancelRequested() override;
    std::optional<std::string> openFile(std::string_view filter) override;
    std::optional<std::string> saveFile(std::string_view filter) override;
    std::optional<std::string> askPassword() override;
    Page activePage() const override { return page; }
    void setActivePage(Page p) override;
    bool testTabVisible() const override { return testTab; }
    void setTestTabVisible(bool visible) override;
    void focusControl(std::string_view name) override;
    void setTimerRunning(int timer, bool running) override;
    bool timerRunning(int timer) const override { return timers[timer]; }
    void dispatchOnePending() override { ++dispatched; }
};

}  // namespace tq
