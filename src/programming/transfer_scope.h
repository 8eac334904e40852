#pragma once
// Closes the progress notice and the port on every way out of a terminal job, so an early
// return can never leave either open. A step that must close the notice before its message
// (the job's own failures) calls closeNotice() first; the notice is closed only once.
#include "link/serial_link.h"
#include "shell/shell.h"

namespace tq {

class TransferScope {
public:
    TransferScope(Shell& shell, SerialLink& link) : shell_(shell), link_(link) {}
    ~TransferScope() {
        closeNotice();
        link_.CloseCommPort();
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

private:
    Shell& shell_;
    SerialLink& link_;
    bool open_ = false;
    bool resetBar_ = false;
};

}  // namespace tq
