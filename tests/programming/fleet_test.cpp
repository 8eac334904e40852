#include "programming/fleet.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "sim_port.h"

namespace tq {
namespace {

using namespace std::chrono_literals;

TEST(Fleet, AStopAskedDuringATerminalEndsTheRunAfterIt) {
    SimPort line({sim::Terminal("TQ #1"), sim::Terminal("TQ #2")}, {.stay = 5000ms, .gap = 0ms});
    FleetJob job;
    job.poll = 10ms;
    FleetRows rows({FleetRow{2, {}}, FleetRow{3, {}}});

    bool stop = false;
    std::vector<FleetResult> results;
    FleetHooks hooks;
    hooks.stopAsked = [&](std::chrono::milliseconds) { return stop; };
    hooks.finished = [&](const FleetResult& r) {
        results.push_back(r);
        stop = true;  // Ctrl-C while the first terminal was written
    };
    SerialLink link;
    const FleetSummary summary = runStation(job, std::string(kPort), rows, link, hooks);

    EXPECT_EQ(summary.written, 1);
    EXPECT_TRUE(summary.stopped);
    ASSERT_EQ(results.size(), 1u);
    EXPECT_EQ(results[0].result, "written");
    EXPECT_EQ(results[0].version, "TQ #1");
    line.host.withTerminals([](std::vector<sim::Terminal>& t) {
        EXPECT_EQ(t[0].flushes, 1);
        EXPECT_EQ(std::count(t[1].log.begin(), t[1].log.end(), "W24C00001000"), 0);
    });
    EXPECT_FALSE(link.isOpen());
}

}  // namespace
}  // namespace tq
