#pragma once
// Terminals on one line one after another, as a technician connects them at a bench: each
// answers until a while after the first sector write it receives (time for the write and a
// read-back), then nothing answers for a gap, then the next one is connected. After the last
// one the line stays silent. A line with a single terminal keeps it for good.
#include <chrono>
#include <cstddef>
#include <optional>
#include <vector>

#include "sim/terminal.h"

namespace tq::sim {

struct LineupTimes {
    std::chrono::milliseconds stay{1000};  // connected after the first write command
    std::chrono::milliseconds gap{300};    // nothing connected before the next terminal
};

class Lineup {
public:
    using Clock = std::chrono::steady_clock;

    explicit Lineup(Terminal single);
    Lineup(std::vector<Terminal> terminals, LineupTimes times);

    // The terminal connected at `now`, or nullptr while none is.
    Terminal* connected(Clock::time_point now);
    // After bytes reached the connected terminal: a write starts its time to leave.
    void received(Clock::time_point now);

    // The terminal on the line, or the last one that was.
    Terminal& current();
    std::vector<Terminal>& terminals() { return terminals_; }

private:
    std::vector<Terminal> terminals_;
    std::optional<LineupTimes> times_;  // none: the one terminal stays
    std::size_t index_ = 0;
    std::optional<Clock::time_point> leaves_, arrives_;
};

}  // namespace tq::sim
