#pragma once
// Exit statuses of every headless command.
namespace tq::cli {

inline constexpr int kExitOk = 0;
inline constexpr int kExitFailed = 1;  // the operation ran and failed (its message is on stderr)
inline constexpr int kExitUsage = 2;   // the command line was wrong; nothing was sent or written

}  // namespace tq::cli
