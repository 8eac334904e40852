/*
 * Moves through a line of simulated terminals by time. received sets a leave time once the
 * connected terminal's log holds a sector write. connected then gives nothing for the gap and
 * moves on to the next terminal. current keeps pointing at the last terminal reached.
 */
#include "sim/lineup.h"

#include <algorithm>
#include <string_view>

namespace tq::sim {
namespace {

constexpr std::string_view kWriteCommand = "W24C00001000";

bool hasWritten(const Terminal& t) { return std::find(t.log.begin(), t.log.end(), kWriteCommand) != t.log.end(); }

}  // namespace

// No times are set here, so received never sets a leave time and this terminal stays.
Lineup::Lineup(Terminal single) { terminals_.push_back(std::move(single)); }

Lineup::Lineup(std::vector<Terminal> terminals, LineupTimes times)
    : terminals_(std::move(terminals)), times_(times) {
    // Nobody on the line; one terminal stands in for current(), never connected.
    if (terminals_.empty()) {
        terminals_.emplace_back();
        index_ = 1;
    }
}

Terminal* Lineup::connected(Clock::time_point now) {
    if (arrives_) {
        if (now < *arrives_) return nullptr;
        arrives_.reset();
        ++index_;
    }
    if (index_ >= terminals_.size()) return nullptr;
    if (leaves_ && now >= *leaves_) {
        // Arrival counts from the leave time, not from now. Leaving at 1000 ms with a 300 ms gap,
        // a poll at 1400 ms finds the arrival at 1300 ms already past, so the recursive call moves
        // on and returns the next terminal at once.
        arrives_ = *leaves_ + times_->gap;
        leaves_.reset();
        return connected(now);
    }
    return &terminals_[index_];
}

void Lineup::received(Clock::time_point now) {
    if (!times_ || leaves_ || arrives_ || index_ >= terminals_.size()) return;
    if (hasWritten(terminals_[index_])) leaves_ = now + times_->stay;
}

// Clamped, so after the last terminal has left, current stays on that last one.
Terminal& Lineup::current() { return terminals_[std::min(index_, terminals_.size() - 1)]; }

}  // namespace tq::sim
