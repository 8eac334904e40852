#pragma once
// Whole sectors back into the terminal as they stand: the restore of a raw backup.
#include <span>

#include "programming/terminal_context.h"
#include "programming/terminal_memory.h"

namespace tq {

// The writing handshake, each sector of `sectors` from `image` by the commands a write uses,
// then "FLUSH\r". True when every sector was stored; on failure "写入数据失败" has been shown
// and the notice and the port are closed. sent, when given, receives each sector as it was sent.
[[nodiscard]] bool restoreSectors(TerminalContext& ctx, const TerminalMemory& image, std::span<const int> sectors,
                                  SentSectors* sent = nullptr);

}  // namespace tq
