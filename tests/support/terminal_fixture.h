#pragma once
// A simulated terminal on a pty behind port COM5, and a terminal job's context around it.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "image/param_image.h"
#include "sim_port.h"
#include "programming/terminal_context.h"
#include "shell/recording_shell.h"

namespace tq {

inline const LocalTime kWriteTime{2026, 12, 12, 18, 45};

struct TerminalFixture : SimPort {
    TerminalFixture() { link.setBlockFirstByteLimit(std::chrono::milliseconds(300)); }

    TerminalContext context() {
        return TerminalContext{model, state, shell, link, std::string(kPort), [] { return kWriteTime; }, {}};
    }

    void setSector(int n, const ParamImage& bytes) {
        host.withTerminal([&](sim::Terminal& t) { std::copy(bytes.begin(), bytes.end(), t.memory.sectors[n].begin()); });
    }
    ParamImage memorySector(int n) {
        auto s = sector(n);
        ParamImage out;
        std::copy(s.begin(), s.end(), out.begin());
        return out;
    }

    SettingsModel model;
    AppState state;
    RecordingShell shell;
    SerialLink link;
};

// Bytes into a sector at an offset.
inline void put(ParamImage& s, int offset, std::string_view bytes) {
    std::copy(bytes.begin(), bytes.end(), s.begin() + offset);
}

}  // namespace tq
