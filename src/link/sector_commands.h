#pragma once
// Moving whole 4096-byte sectors of the terminal's parameter memory, on a link that has
// passed the handshake. Both return true on failure.
#include <cstddef>
#include <cstdint>
#include <span>

#include "link/serial_link.h"
#include "shell/shell.h"

namespace tq {

inline constexpr std::size_t kSectorSize = 4096;

// On failure shows "读取数据失败" and closes the link; the buffer is then undefined.
bool ReadSector(Shell& shell, SerialLink& link, int sector,
                std::span<std::uint8_t, kSectorSize> buffer);

// Shows nothing and leaves the link open on failure: the caller reports and closes.
bool WriteSector(SerialLink& link, int sector, std::span<const std::uint8_t, kSectorSize> data);

// The end of a write: "FLUSH\r", then a 30 ms pause; no answer is read.
void SendFlush(SerialLink& link);

}  // namespace tq
