#pragma once
// SerialPort on a POSIX terminal device (a UART, a USB adapter or a pseudo-terminal slave).
//
// Raw 8N1 at 115200, no flow control, every byte value passes unchanged. Exclusive: flock()
// stops a second open by anyone (TIOCEXCL alone does not stop root), TIOCEXCL stops programs
// that do not lock. Waiting is poll() against steady_clock deadlines; nothing spins.
#include <memory>
#include <string>

#include "link/serial_port.h"

namespace tq {

class PosixSerialPort : public SerialPort {
public:
    // nullptr and the reason when the device cannot be opened and set up.
    static std::unique_ptr<PosixSerialPort> open(const std::string& device, OpenFailure& failure);

    ~PosixSerialPort() override;
    PosixSerialPort(const PosixSerialPort&) = delete;
    PosixSerialPort& operator=(const PosixSerialPort&) = delete;

    void purgeReceive() override;
    std::size_t write(std::span<const std::uint8_t> bytes, const WriteTimeouts& t) override;
    std::size_t read(std::span<std::uint8_t> buffer, const ReadTimeouts& t) override;

private:
    explicit PosixSerialPort(int fd) : fd_(fd) {}
    int fd_;
};

}  // namespace tq
