#pragma once
// Program-wide state held next to the settings.
#include <cstdint>
#include <string>

namespace tq {

struct AppState {
    bool testUnlocked = false;   // set once the production-test password was accepted
    bool bulkUpdate = false;     // raised while program code fills settings
    bool terminalBusy = false;   // a job holds the port and lets the window repaint meanwhile
    bool callTestPhase = true;   // Timer2
    std::uint8_t berReportsShown = 0;  // bit-error reports shown this run, wrapping at 256
    std::string berPartial;            // the start of a bit-error report still arriving
    std::uint64_t berPartialDiscards = 0;  // the link's discard count when it was kept
};

// Raises a flag of the program-wide state for a scope and restores what it was on every exit.
class RaisedFlag {
public:
    explicit RaisedFlag(bool& flag) : flag_(flag), was_(flag) { flag_ = true; }
    ~RaisedFlag() { flag_ = was_; }
    RaisedFlag(const RaisedFlag&) = delete;
    RaisedFlag& operator=(const RaisedFlag&) = delete;

private:
    bool& flag_;
    bool was_;
};

// The bulk-update flag, raised while program code fills settings.
struct BulkUpdate : RaisedFlag {
    explicit BulkUpdate(AppState& s) : RaisedFlag(s.bulkUpdate) {}
};

// Marks a job that dispatches window messages while it holds the port (the DSP update, the
// picture and font download): timer ticks that would talk to the terminal skip while it runs.
struct TerminalBusy : RaisedFlag {
    explicit TerminalBusy(AppState& s) : RaisedFlag(s.terminalBusy) {}
};

}  // namespace tq
