#pragma once
// The handshake that starts reading and writing the terminal: progress notice up, port open,
// wake-up preamble, version query, version check. On success the port stays open for the
// caller and the version text is in status panel 1.
//
// Reading also raises the bulk-update flag at this point; the reading operation holds a
// BulkUpdate for its whole run, so this step leaves the flag alone.
#include <string_view>

#include "link/serial_link.h"
#include "shell/shell.h"

namespace tq {

enum class Transfer { Read, Write };

// True when the terminal answered; on failure the notice is closed, the port is closed and
// the reason has been shown. A read's notice offers Cancel; the reading job asks between steps.
[[nodiscard]] bool Handshake(Shell& shell, SerialLink& link, std::string_view portName, Transfer transfer);

}  // namespace tq
