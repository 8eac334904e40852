#pragma once
// What a terminal job needs, around a link of memory ports that never waits.
#include <string>

#include "programming/terminal_context.h"
#include "shell/recording_shell.h"
#include "support/memory_ports.h"

namespace tq::fuzz {

struct JobBench {
    explicit JobBench(SerialLink::Opener opener) : link(std::move(opener)) { link.setWaiter(&noWait); }

    TerminalContext context() {
        return TerminalContext{model(), state, shell, link, "COM3", [] { return LocalTime{2026, 1, 2, 3, 4}; }, {}};
    }
    // One model for the whole run, back at its start-up values for each input: building one
    // would take most of an input's time.
    static SettingsModel& model() {
        static SettingsModel m;
        return m;
    }

    AppState state;
    RecordingShell shell;
    SerialLink link;
};

}  // namespace tq::fuzz
