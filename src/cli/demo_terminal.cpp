/*
 * Builds a sim::Terminal with the demo version line and copies each sector of demoMemory into its
 * memory.
 */
#include "cli/demo_terminal.h"

#include <algorithm>

#include "programming/demo_memory.h"

namespace tq::cli {

sim::Terminal demoTerminal() {
    sim::Terminal t(demoVersion());
    const TerminalMemory memory = demoMemory();
    for (std::size_t s = 0; s < memory.size(); ++s)
        std::copy(memory[s].begin(), memory[s].end(), t.memory.sectors[s].begin());
    return t;
}

}  // namespace tq::cli
