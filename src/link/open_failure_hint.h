#pragma once
// The line under an open failure's message: why the port did not open and what to do about it.
#include <string>
#include <string_view>

#include "link/serial_port.h"
#include "link/system_roots.h"

namespace tq {

// portName is the CBComm name, device the path the port rule gave for it.
std::string openFailureHint(std::string_view portName, const std::string& device, const OpenFailure& failure,
                            const SystemRoots& roots = systemRoots());

}  // namespace tq
