/*
 * Tests runStation, which writes a list of FleetRows to terminals that come and go on one serial
 * line, simulated by SimPort. FleetHooks let a test decide whether to stop, given the wait the
 * station asks for, and receive a FleetResult as each terminal is finished. The FleetSummary
 * counts the terminals written and records whether a stop ended the run.
 */
#include "programming/fleet.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <thread>

#include "sim_port.h"

namespace tq {
namespace {

using namespace std::chrono_literals;

TEST(Fleet, AStopAskedDuringATerminalEndsTheRunAfterIt) {
    // Terminal 1 stays on the line for 5 s, so the stop is asked while the first terminal is still
    // present.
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
        // Terminal 2 must never receive a "W24C00001000" line, since the run ended after terminal
        // 1.
        EXPECT_EQ(std::count(t[1].log.begin(), t[1].log.end(), "W24C00001000"), 0);
    });
    EXPECT_FALSE(link.isOpen());
}

TEST(Fleet, ATerminalSwappedQuickerThanAPollIsTakenForTheNextOne) {
    // The second terminal answers in the first one's place before a poll could find the line
    // empty; its own version line tells it apart.
    SimPort line({sim::Terminal("TQ #1"), sim::Terminal("TQ #2")}, {.stay = 100ms, .gap = 0ms});
    FleetJob job;
    // The poll of 400 ms is longer than each terminal's 100 ms stay, so terminal 2 arrives before
    // any poll could find the line empty.
    job.poll = 400ms;
    FleetRows rows({FleetRow{2, {}}, FleetRow{3, {}}});
    const auto giveUp = std::chrono::steady_clock::now() + 20s;
    std::vector<FleetResult> results;
    FleetHooks hooks;
    // The hook sleeps for the wait it is given, so polls take real time, and it stops the run only
    // after 20 s.
    hooks.stopAsked = [&](std::chrono::milliseconds wait) {
        std::this_thread::sleep_for(wait);
        return std::chrono::steady_clock::now() > giveUp;
    };
    hooks.finished = [&](const FleetResult& r) { results.push_back(r); };
    SerialLink link;
    const FleetSummary summary = runStation(job, std::string(kPort), rows, link, hooks);

    EXPECT_EQ(summary.written, 2);
    EXPECT_FALSE(summary.stopped);
    ASSERT_EQ(results.size(), 2u);
    EXPECT_EQ(results[0].version, "TQ #1");
    EXPECT_EQ(results[1].version, "TQ #2");
}

}  // namespace
}  // namespace tq
