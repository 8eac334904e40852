#pragma once
// The Shell of the web page: messages, questions and the progress notice as dialogs of the page,
// the status panels, the browser's file choosers, the page's tabs and timers. Every call goes to
// the page's host object (site/host.js); the texts are shown in the language of the run.
#include "shell/shell.h"

namespace tq::web {

class WebShell : public Shell {
public:
    Answer message(Icon icon, std::string_view caption, std::string_view text, Buttons buttons) override;
    void setStatus(int panel, std::string_view text) override;
    void progressCaption(std::string_view text) override;
    void progressLabel(std::string_view text) override;
    void progressSet(int percent) override;
    void progressShow() override;
    void progressClose() override;
    // A chosen file is a name in the working folder of the job (the browser's file copied in);
    // a file saved there goes to the person's choice once the job ends.
    std::optional<std::string> openFile(std::string_view filter) override;
    std::optional<std::string> saveFile(std::string_view filter) override;
    std::optional<std::string> askPassword() override;
    Page activePage() const override;
    void setActivePage(Page page) override;
    bool testTabVisible() const override;
    void setTestTabVisible(bool visible) override;
    void focusControl(std::string_view name) override;
    void setTimerRunning(int timer, bool running) override;
    bool timerRunning(int timer) const override;
    // Lets the page paint: a turn of the browser's event loop.
    void dispatchOnePending() override;
};

}  // namespace tq::web
