#pragma once
// Reading back what a job has just written, to see that the terminal stored it.
#include <cstddef>
#include <optional>

#include "image/param_image.h"
#include "programming/terminal_context.h"
#include "programming/terminal_memory.h"

namespace tq {

// The first offset at which `read` differs from `written`; in sector 0 the time-of-write bytes
// do not count (the terminal may keep its own). nullopt when they agree.
std::optional<std::size_t> firstDifference(int sector, const ParamImage& written, const ParamImage& read);

// The reading handshake, then every sent sector read back and compared. True when all agree;
// otherwise the reason has been shown (a failed read as a read shows it, a difference naming
// the sector and its first differing offset) and the notice and the port are closed.
[[nodiscard]] bool verifySectors(TerminalContext& ctx, const SentSectors& sent);

}  // namespace tq
