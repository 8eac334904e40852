#pragma once
// The port mappings the person remembered, kept in <config folder>/tq350.ini:
//
//   [ports]
//   COM3=/dev/serial/by-id/usb-FTDI_FT232R_USB_UART_A10K3XYZ-if00-port0
//
// Loaded into the port rule at start; the window's port list and `tq350 ports COM3=DEVICE`
// change it.
#include <optional>
#include <string>
#include <string_view>

namespace tq {

std::string portConfigPath();

// Reads the file into the port rule; a missing or unreadable file remembers nothing.
void loadRememberedPorts();

// Whether name is one the mappings hold: the CBComm items "COM1" .. "COM10".
bool isRememberablePort(std::string_view name);

// Remembers device for name (by its by-id link where one exists, so the choice survives
// re-plugging) and writes the file at once, atomically; an empty device forgets the name.
// The path stored, or nullopt when the file could not be written (nothing changed then).
std::optional<std::string> rememberPort(std::string_view name, const std::string& device);

}  // namespace tq
