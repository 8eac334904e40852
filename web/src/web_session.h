#pragma once
// Everything the page holds for its run: the settings, the program-wide state, the web Shell
// and the one serial link, and the page's actions, each the same job the window runs.
#include <string>
#include <string_view>

#include "image/field_checks.h"
#include "link/serial_link.h"
#include "programming/terminal_context.h"
#include "settings/app_state.h"
#include "settings/settings_model.h"
#include "web_shell.h"

namespace tq::web {

class WebSession {
public:
    WebSession();
    WebSession(const WebSession&) = delete;
    WebSession& operator=(const WebSession&) = delete;

    SettingsModel& model() { return model_; }
    AppState& state() { return state_; }
    WebShell& shell() { return shell_; }
    SerialLink& link() { return link_; }

    // A terminal job's context. The port name is what the messages call the chosen port.
    TerminalContext context();
    void setPortName(std::string name) { portName_ = std::move(name); }

    // The click of a button of the page (a command, a page's button, the test page's arrows
    // "CSpinButton1:up" and ":down"); false for a name that has no action.
    bool click(std::string_view name);
    // The person moved to another page, double-clicked the picture, a timer ticked, the page is
    // being left.
    void pageChanged(Page page);
    void pictureDoubleClicked();
    void timerTick(int timer);
    void leaving();

    // The newest raw copy of a read kept this run (userfiles/raw_backup.h), or empty.
    const std::string& lastBackup() const { return lastBackup_; }

private:
    SettingsModel model_;
    AppState state_;
    WebShell shell_;
    SerialLink link_;
    TerminalHooks hooks_;
    RandomIndex random_;
    std::string portName_;
    std::string lastBackup_;
};

// The page's one session.
WebSession& session();

}  // namespace tq::web
