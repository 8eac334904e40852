#pragma once
// Ctrl-C (SIGINT) and SIGTERM as requests to stop at a point of the program's choosing: both
// are blocked for the calling thread, and threads started meanwhile, while this object lives
// (the mask is restored after), and the program asks whether one came when it may stop.
#include <signal.h>

#include <ctime>

namespace tq {

class StopSignals {
public:
    StopSignals() {
        sigemptyset(&set_);
        sigaddset(&set_, SIGINT);
        sigaddset(&set_, SIGTERM);
        pthread_sigmask(SIG_BLOCK, &set_, &old_);
    }
    ~StopSignals() { pthread_sigmask(SIG_SETMASK, &old_, nullptr); }
    StopSignals(const StopSignals&) = delete;
    StopSignals& operator=(const StopSignals&) = delete;

    // True when a stop signal came, before now or within ms milliseconds (0: only look).
    bool wait(long ms) {
        timespec t{ms / 1000, (ms % 1000) * 1'000'000};
        return sigtimedwait(&set_, nullptr, &t) > 0;
    }

private:
    sigset_t set_, old_;
};

}  // namespace tq
