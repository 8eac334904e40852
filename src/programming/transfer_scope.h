#pragma once
// Closes the progress notice and the port on every way out of a terminal job, so an early
// return can never leave either open. A step that must close the notice before its message
// (the job's own failures) calls closeNotice() first; the notice is closed only once.
//
// A job that has said in status panel 2 what it does names, with failsAs, what the panel says
// when it ends before outcomeShown(): its failure, not the text it began with.
#include <string_view>

#include "link/serial_link.h"
#include "shell/shell.h"

namespace tq {

// Panel 2 after the person cancelled a job that only reads.
inline constexpr std::string_view kCancelledStatus = "已取消";

class TransferScope {
public:
    TransferScope(Shell& shell, SerialLink& link) : shell_(shell), link_(link) {}
    ~TransferScope() {
        closeNotice();
        link_.CloseCommPort();
        if (!ending_.empty()) shell_.setStatus(2, ending_);
    }
    TransferScope(const TransferScope&) = delete;
    TransferScope& operator=(const TransferScope&) = delete;

    // Once the notice is up (the handshake shows it and closes it again when it fails).
    void noticeShown() { open_ = true; }
    // Shows the notice (showProgressNotice) and closes it on the way out.
    void showNotice(std::string_view status, std::string_view caption, std::string_view label) {
        showProgressNotice(shell_, status, caption, label);
        open_ = true;
    }
    // The DSP update and the downloads leave the bar at 0 for the next transfer.
    void resetBarOnClose() { resetBar_ = true; }
    void closeNotice() {
        if (open_) {
            shell_.progressClose();
            if (resetBar_) shell_.progressSet(0);
        }
        open_ = false;
    }

    // What panel 2 says if the job ends from here on without succeeding.
    void failsAs(std::string_view status) { ending_ = status; }
    // The job tells its outcome in panel 2 itself (its success, or a failure in its own words).
    void outcomeShown() { ending_ = {}; }
    // Whether the person has cancelled; from then on panel 2 ends with kCancelledStatus.
    bool cancelled() {
        if (!shell_.cancelRequested()) return false;
        ending_ = kCancelledStatus;
        return true;
    }

private:
    Shell& shell_;
    SerialLink& link_;
    bool open_ = false;
    bool resetBar_ = false;
    std::string_view ending_;
};

}  // namespace tq
