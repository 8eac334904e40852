#pragma once
// Moving whole 4096-byte sectors of the terminal's parameter memory, on a link that has
// passed the handshake. Both return true when the sector has moved.
#include <cstddef>
#include <cstdint>
#include <span>

#include "image/param_image.h"  // the sector type only; the link knows no layout
#include "link/serial_link.h"
#include "shell/shell.h"

namespace tq {

// On failure shows "读取数据失败" and closes the link; the buffer is then undefined.
[[nodiscard]] bool ReadSector(Shell& shell, SerialLink& link, int sector,
                std::span<std::uint8_t, kSectorSize> buffer);

// Shows nothing and leaves the link open on failure: the caller reports and closes.
[[nodiscard]] bool WriteSector(SerialLink& link, int sector, std::span<const std::uint8_t, kSectorSize> data);

// The end of a write: "FLUSH\r", then a 30 ms pause; no answer is read.
void SendFlush(SerialLink& link);

}  // namespace tq
