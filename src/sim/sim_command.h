#pragma once
// `tq350 sim`: serves a simulated terminal on a pseudo-terminal until interrupted.
#include <string>
#include <vector>

#include "sim/terminal.h"

namespace tq::cli {

// args are the command's options; start is the terminal before they apply (its memory, version).
int serveSimulator(const std::vector<std::string>& args, sim::Terminal start);

// Whether serveSimulator takes args (after --demo), deciding as it does before anything is
// loaded or served.
bool simulatorArguments(const std::vector<std::string>& args);

}  // namespace tq::cli
