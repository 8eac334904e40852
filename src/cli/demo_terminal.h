#pragma once
// The simulated terminal of the demonstration: a memory in daily use and a version line that
// says it is a simulation.
#include "sim/terminal.h"

namespace tq::cli {

sim::Terminal demoTerminal();

}  // namespace tq::cli
