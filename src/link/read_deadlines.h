#pragma once
// A read's time-outs (serial_port.h) as deadlines on the monotonic clock, for every port that
// waits for bytes: the POSIX one with poll(), the web one with the browser's timers.
#include <algorithm>
#include <chrono>
#include <cstddef>

#include "link/serial_port.h"

namespace tq {

class ReadDeadlines {
public:
    using Clock = std::chrono::steady_clock;

    ReadDeadlines(const ReadTimeouts& t, std::size_t count, Clock::time_point start)
        : gap_(t.gap),
          total_(start + t.constant + t.perByte * static_cast<long long>(count)),
          first_(t.firstByte ? std::min<Clock::time_point>(total_, start + *t.firstByte) : total_) {}

    // How long to wait for the next byte: for the first one its own limit, after that the gap
    // since the last byte, never past the total.
    Clock::time_point limit(std::size_t got, Clock::time_point lastByte) const {
        return got == 0 ? first_ : std::min<Clock::time_point>(total_, lastByte + gap_);
    }
    Millis gap() const { return gap_; }
    Clock::time_point total() const { return total_; }

private:
    Millis gap_;
    Clock::time_point total_;
    Clock::time_point first_;
};

}  // namespace tq
