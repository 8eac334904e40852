#pragma once
// What every terminal job works with: the settings, the program-wide state, the person (through
// the Shell), the one serial link and the clock. The window's buttons and the command line fill
// one of these and call the same job.
#include <functional>
#include <string>

#include "image/local_time.h"
#include "image/param_image.h"
#include "programming/terminal_memory.h"
#include "link/serial_link.h"
#include "settings/app_state.h"
#include "settings/settings_model.h"
#include "shell/shell.h"

namespace tq {

struct TerminalHooks {
    // A read that ends with the test page active hands over here: the test page says so and
    // brings the terminal back into its test mode. Unset: the read just ends.
    std::function<void()> readEndedOnTestPage;
    // A read has brought all eight sectors: a copy of them as they came (the backup). Unset:
    // nothing.
    std::function<void(const TerminalMemory& memory)> memoryRead;
    // A write has read sector 0 and is about to change it: a last look at the terminal's own
    // bytes (the backup). Unset: nothing.
    std::function<void(const ParamImage& sector0)> sector0BeforeWrite;
};

struct TerminalContext {
    SettingsModel& model;
    AppState& state;
    Shell& shell;
    SerialLink& link;
    std::string port;         // the CBComm name, or a device path from the command line
    Clock clock = localTimeNow;
    TerminalHooks hooks{};
};

}  // namespace tq
