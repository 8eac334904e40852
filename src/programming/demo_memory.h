#pragma once
// A terminal memory that looks like a terminal in daily use, for trying the program without a
// radio (`tq350 --demo`, `tq350 sim --demo`) and for the pictures of the window: channels and
// groups with names, a phone book with Chinese names, and messages and call records whose
// numbers the name look-ups find.
#include <string>

#include "programming/terminal_memory.h"

namespace tq {

TerminalMemory demoMemory();

// The version line the demo terminal answers with (GBK), which says it is a simulation.
std::string demoVersion();

}  // namespace tq
