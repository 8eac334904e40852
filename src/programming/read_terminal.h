#pragma once
// "&R读取数据": every setting the terminal stores, and its phone book, messages and call
// records, from the terminal into the window.
#include "programming/terminal_context.h"
#include "programming/terminal_memory.h"

namespace tq {

// True when all eight sectors came. On failure the reason has been shown, and the notice and
// the port are closed: nothing has changed when sector 0 failed; after a record sector failed,
// the settings and the sectors before it are shown. The notice offers Cancel: a read the person
// cancels closes the port and changes no setting. raw, when given, receives each sector read.
[[nodiscard]] bool readTerminal(TerminalContext& ctx, TerminalMemory* raw = nullptr);

// All eight sectors as they are, read as the read button reads them (same commands, notice and
// messages) but into memory only: ctx.model is left as it is and no hook runs. False when the
// read failed (its message shown).
[[nodiscard]] bool readMemory(TerminalContext& ctx, TerminalMemory& memory);

}  // namespace tq
