#pragma once
// A simulated terminal on a pseudo-terminal, reachable as port "COM5".
#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <vector>

#include "link/port_names.h"
#include "sim/pty_host.h"

namespace tq {

inline constexpr std::string_view kPort = "COM5";

struct SimPort {
    explicit SimPort(sim::Terminal terminal = sim::Terminal{}, sim::HostOptions options = {})
        : host(std::move(terminal), options) {
        setPortOverride(kPort, host.path());
    }
    // Several terminals, connected one after another.
    SimPort(std::vector<sim::Terminal> lineup, sim::LineupTimes times) : host(std::move(lineup), times) {
        setPortOverride(kPort, host.path());
    }
    ~SimPort() { setPortOverride(kPort, ""); }

    void fault(std::string_view description) {
        auto f = sim::parseFault(description);
        ASSERT_TRUE(f) << description;
        host.withTerminal([&](sim::Terminal& t) { t.addFault(*f); });
    }
    // Every byte the terminal has received, as text.
    std::string wire() const {
        auto bytes = host.transcript();
        return {bytes.begin(), bytes.end()};
    }
    sim::Sector sector(int n) {
        return host.withTerminal([&](sim::Terminal& t) { return t.memory.sectors[n]; });
    }

    sim::PtyHost host;
};

}  // namespace tq
