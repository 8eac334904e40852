#pragma once
// A simulated terminal on a pty behind port COM5, and a terminal job's context around it.
#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <string>
#include <vector>

#include "image/param_image.h"
#include "sim_port.h"
#include "programming/terminal_context.h"
#include "programming/terminal_memory.h"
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
    void setMemory(const TerminalMemory& m) {
        for (int s = 0; s < kTerminalSectors; ++s) setSector(s, m[static_cast<std::size_t>(s)]);
    }
    TerminalMemory memory() {
        TerminalMemory m;
        for (int s = 0; s < kTerminalSectors; ++s) m[static_cast<std::size_t>(s)] = memorySector(s);
        return m;
    }

    SettingsModel model;
    AppState state;
    RecordingShell shell;
    SerialLink link;
};

// A sector of random bytes, the same for the same seed.
inline ParamImage randomSector(unsigned seed) {
    std::mt19937 rng(seed);
    ParamImage s;
    for (auto& b : s) b = static_cast<std::uint8_t>(rng());
    return s;
}

// Bytes into a sector at an offset.
inline void put(ParamImage& s, int offset, std::string_view bytes) {
    std::copy(bytes.begin(), bytes.end(), s.begin() + offset);
}

}  // namespace tq
