#pragma once
// The call test of the production-test page: every 5 s the terminal calls the number in
// ECalledID, or hangs up again, over the port that test mode holds open.
#include "programming/terminal_context.h"

namespace tq {

// B_Call: the banner (Timer1) gives way to the call test (Timer2).
void startCallTest(Shell& shell);

// One Timer2 tick: the phase flips (clear: call "A", set: hang up "B"), panel 0 shows which,
// then the call-test preamble, the message command and the number go out on whatever port is
// open; the port is neither opened nor closed here. A failed cycle shows why in panel 0 and
// leaves the timer running. Skipped while a job that lets the window repaint holds the port.
void callTestTick(TerminalContext& ctx);

}  // namespace tq
