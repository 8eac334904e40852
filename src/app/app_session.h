#pragma once
// Everything the window program holds for its run: the settings, the program-wide state, the
// main window, the progress notice and the Shell over them. The operations are wired here.
#include <memory>

#include "app/main_window.h"
#include "app/qt_shell.h"
#include "app/write_data_form.h"
#include "link/serial_link.h"
#include "programming/terminal_context.h"
#include "settings/app_state.h"
#include "settings/settings_model.h"

namespace tq::app {

class AppSession {
public:
    // Complete: the window with every page and every action wired, as the tests and pictures
    // use it. Quick: only the first page, so the window shows at once; complete() does the rest.
    enum class Start { Complete, Quick };

    explicit AppSession(Start start = Start::Complete);

    // Builds the remaining pages and wires the actions that talk to the terminal. Once.
    void complete();
    ~AppSession();

    SettingsModel& model() { return model_; }
    AppState& state() { return state_; }
    MainWindow& window() { return *window_; }
    WriteDataForm& notice() { return *notice_; }
    QtShell& shell() { return *shell_; }
    SerialLink& link() { return link_; }

    // A terminal job's context on the port CBComm names now.
    TerminalContext terminalContext();
    TerminalHooks& terminalHooks() { return hooks_; }

private:
    SettingsModel model_;
    AppState state_;
    std::unique_ptr<MainWindow> window_;
    WriteDataForm* notice_;  // owned by the window
    std::unique_ptr<QtShell> shell_;
    SerialLink link_;  // the program's one port, opened by each job
    TerminalHooks hooks_;
    bool completed_ = false;
};

}  // namespace tq::app
