#pragma once
// `tq350 sim`: serves a simulated terminal on a pseudo-terminal until interrupted.
#include <optional>
#include <string>

#include "sim/lineup.h"
#include "sim/pty_host.h"
#include "sim/terminal.h"

namespace tq::cli {

// What the command line asked of the simulator.
struct SimulatorOptions {
    std::optional<std::string> image, save, transcript, received;
    sim::Terminal terminal;  // its memory before --image, its version, faults and report period
    sim::HostOptions host;
    int terminals = 1;  // more than one: a lineup, one after another
    sim::LineupTimes times;
};

// Prints the pty's path, serves until SIGINT or SIGTERM; the exit status.
int serveSimulator(SimulatorOptions options);

}  // namespace tq::cli
