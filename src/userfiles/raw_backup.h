#pragma once
// Raw copies of the terminal's memory, kept on every read and before every write changes
// sector 0, in <data folder>/backups:
//
//   20261212-184503-13005678-memory.img   the eight sectors of a read, 32 KiB, sector 0 first
//   20261212-184610-13005678-sector0.img  sector 0 as a write found it, 4 KiB
//
// (local date and time, the terminal's user number). A backup that cannot be kept never
// fails or changes the job: it is said on stderr, and the job goes on. They are read back by
// loadMemoryImage (programming/memory_image.h).
#include <optional>
#include <string>

#include "image/param_image.h"
#include "programming/terminal_context.h"
#include "programming/terminal_memory.h"

namespace tq {

std::string backupFolder();

// The path kept, or nullopt after saying why on stderr.
std::optional<std::string> keepMemoryBackup(const TerminalMemory& memory);
std::optional<std::string> keepSector0Backup(const ParamImage& sector0);

// Sets the hooks that keep what a read brought and sector 0 before a write changes it.
void keepBackups(TerminalHooks& hooks);

}  // namespace tq
