#pragma once
// A simulated terminal on a pseudo-terminal, reachable as port "COM5".
#include <gtest/gtest.h>

#include <chrono>
#include <string>
#include <string_view>
#include <thread>

#include "link/port_names.h"
#include "sim/pty_host.h"

namespace tq {

inline constexpr std::string_view kPort = "COM5";

struct SimPort {
    explicit SimPort(sim::Terminal terminal = sim::Terminal{}, sim::HostOptions options = {})
        : host(std::move(terminal), options) {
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
    // The last transfer the terminal took in, once it has ended or a second has passed.
    sim::Received received() {
        const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(1);
        for (;;) {
            auto r = host.withTerminal([](sim::Terminal& t) {
                return t.received.empty() ? sim::Received{} : t.received.back();
            });
            if (r.complete || !r.fault.empty() || std::chrono::steady_clock::now() > until) return r;
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
        }
    }
    sim::Sector sector(int n) {
        return host.withTerminal([&](sim::Terminal& t) { return t.memory.sectors[n]; });
    }

    sim::PtyHost host;
};

}  // namespace tq
