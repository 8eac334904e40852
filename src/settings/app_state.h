#pragma once
// Program-wide state held next to the settings.
#include <cstdint>
#include <string>

namespace tq {

struct AppState {
    bool testUnlocked = false;   // set once the production-test password was accepted
    bool bulkUpdate = false;     // raised while program code fills settings
    bool terminalBusy = false;   // a job holds the port and lets the window repaint meanwhile
    bool bannerPhase = true;     // Timer1
    bool callTestPhase = true;   // Timer2
    std::uint8_t berReportsShown = 0;  // bit-error reports shown this run, wrapping at 256
    std::string berPartial;            // the start of a bit-error report still arriving
};

// Raises the bulk-update flag for a scope and restores what it was on every exit path.
class BulkUpdate {
public:
    explicit BulkUpdate(AppState& s) : state_(s), was_(s.bulkUpdate) { state_.bulkUpdate = true; }
    ~BulkUpdate() { state_.bulkUpdate = was_; }
    BulkUpdate(const BulkUpdate&) = delete;
    BulkUpdate& operator=(const BulkUpdate&) = delete;

private:
    AppState& state_;
    bool was_;
};

// Marks a job that dispatches window messages while it holds the port (the DSP update, the
// picture and font download): timer ticks that would talk to the terminal skip while it runs.
class TerminalBusy {
public:
    explicit TerminalBusy(AppState& s) : state_(s), was_(s.terminalBusy) { state_.terminalBusy = true; }
    ~TerminalBusy() { state_.terminalBusy = was_; }
    TerminalBusy(const TerminalBusy&) = delete;
    TerminalBusy& operator=(const TerminalBusy&) = delete;

private:
    AppState& state_;
    bool was_;
};

}  // namespace tq
