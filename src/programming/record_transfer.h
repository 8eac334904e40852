#pragma once
// The record sectors on the wire: all seven read into the grids after sector 0, the phone book
// written back after it.
#include "programming/progress.h"
#include "programming/terminal_context.h"
#include "programming/terminal_memory.h"

namespace tq {

// Sectors 1, 2, 3, 4, 7, 5, 6 in this order, each shown in its grids as soon as it came and
// adding 12 to the progress. Stops at the first sector that fails (its message shown, the link
// closed), or before the next sector once the person has cancelled, and answers false; the
// grids of the sectors before it keep their new rows.
[[nodiscard]] bool ReadPhoneBook(TerminalContext& ctx, Progress& progress, TerminalMemory* raw);

// Sectors 1 and 2 from the phone-book grid, each recorded in sent (when given) as it goes out.
// False when a sector was not stored; the link stays open and nothing is shown.
[[nodiscard]] bool WritePhoneBook(TerminalContext& ctx, SentSectors* sent = nullptr);

}  // namespace tq
