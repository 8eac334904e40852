#pragma once
// The bit-error display: CB_BER starts and stops the terminal's reports, Timer3 shows them.
#include <string>
#include <string_view>
#include <vector>

#include "programming/terminal_context.h"

namespace tq {

// CB_BER or CB_SWAutoAdj clicked: in test mode, "BER1\r" and Timer3 on while CB_BER is ticked,
// "BER0\r" and Timer3 off while it is not. Outside test mode nothing happens (false). True when
// the command went out whole.
bool switchBitErrorDisplay(TerminalContext& ctx);

// Timer3's tick: every complete report that has already arrived is shown in E_BER, in order,
// each with the next count of the program-wide counter; the start of a report still arriving
// is kept for the next tick and bytes before a 'B' are dropped. Never waits for the line.
// Returns the texts shown. Skips outside test mode and while a job holds the port.
std::vector<std::string> showBitErrorReports(TerminalContext& ctx);

// The values of the complete reports in `pending` + `arrived` (a report is 'B' and four
// characters: low byte, then high byte, in upper-case hex; anything else counts as 0, in
// units of 0.1 %). `pending` keeps the start of the report still arriving.
std::vector<int> takeBitErrorReports(std::string& pending, std::string_view arrived);

// A report as the page shows it: "%3.1f%% %d" with the value in percent and the counter.
std::string bitErrorText(int value, int counter);

}  // namespace tq
