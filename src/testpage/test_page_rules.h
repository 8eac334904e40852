#pragma once
// The change rules of the test page, run on every change of a setting, whoever made it: a
// calibration value sends its command, a mode control its command, CB_BER and CB_SWAutoAdj
// switch the bit-error display. Each rule checks test mode itself, so a bulk update (a read,
// a file load, the reset on entering test mode) sends nothing.
#include <functional>
#include <string>

#include "programming/terminal_context.h"

namespace tq {

// The rule for one changed setting; settings without a rule are passed over.
void testPageChanged(TerminalContext& ctx, const std::string& name);

// Runs testPageChanged for every change of value in the model, with a context made at that
// moment (the port a change talks to is the one chosen then). Returns the observer's id.
int observeTestPage(SettingsModel& model, std::function<TerminalContext()> context);

}  // namespace tq
