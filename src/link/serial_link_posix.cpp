// The link on the system's serial devices, which every front end but the web page uses.
#include "link/open_failure_hint.h"
#include "link/posix_serial_port.h"
#include "link/serial_link.h"

namespace tq {

SerialLink::SerialLink()
    : SerialLink([](const std::string& device, OpenFailure& failure) -> std::unique_ptr<SerialPort> {
          return PosixSerialPort::open(device, failure);
      }) {}

SerialLink::SerialLink(Opener opener)
    : SerialLink(std::move(opener), [](std::string_view name, const std::string& device, const OpenFailure& failure) {
          return openFailureHint(name, device, failure);
      }) {}

}  // namespace tq
