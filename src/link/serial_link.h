#pragma once
// The program's one connection to the terminal: at most one open port, opened by each
// operation and closed again when it ends.
#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <span>
#include <string>
#include <string_view>

#include "link/serial_port.h"
#include "shell/shell.h"

namespace tq {

class SerialLink {
public:
    // Opens a device path; the default is PosixSerialPort::open.
    using Opener = std::function<std::unique_ptr<SerialPort>(const std::string& device,
                                                             OpenFailure& failure)>;
    // The line under an open failure's message: why and what to do. The default looks at the
    // system's devices and groups (openFailureHint); a front end whose ports are no device
    // files (the web page) says its own.
    using FailureHint = std::function<std::string(std::string_view portName, const std::string& device,
                                                  const OpenFailure& failure)>;

    // These two open the system's devices (serial_link_posix.cpp); the third builds anywhere.
    SerialLink();
    explicit SerialLink(Opener opener);
    SerialLink(Opener opener, FailureHint hint);
    ~SerialLink();
    SerialLink(const SerialLink&) = delete;
    SerialLink& operator=(const SerialLink&) = delete;

    // Closes an open port first, then opens the port named by `CBComm`'s text (cut to 8
    // bytes; the device comes from portDevice; a device path is taken whole). True when the
    // port is open; on failure the message has been shown, with a second line that says why
    // and what to do. With a serial trace set, every byte of the port goes to it.
    [[nodiscard]] bool OpenCommPort(Shell& shell, std::string_view portName);
    // The same without a message, for steps that pass over a port they cannot open.
    OpenError openQuietly(std::string_view portName);
    // Why the last open failed, and the device it tried.
    const OpenFailure& lastFailure() const { return failure_; }
    const std::string& lastDevice() const { return device_; }
    void CloseCommPort();
    bool isOpen() const { return port_ != nullptr; }

    // With no open port these do nothing and move no bytes.
    void PurgeReceive();
    std::size_t WriteBytes(std::span<const std::uint8_t> bytes);
    std::size_t WriteBytes(std::string_view bytes);
    // Up to buffer.size() bytes: 200 ms longest gap, 200 ms + 200 ms per byte in total.
    std::size_t ReadBytes(std::span<std::uint8_t> buffer);
    std::size_t ReadBytes(std::span<std::uint8_t> buffer, const ReadTimeouts& timeouts);
    // Up to buffer.size() of the bytes that have already arrived, without waiting for more.
    std::size_t ReadAvailable(std::span<std::uint8_t> buffer);
    // Counts the times received bytes were thrown away (a purge, the port closed or opened
    // again), so a reader that keeps the start of a message across calls knows when its end
    // can no longer come.
    std::uint64_t receiveDiscards() const { return discards_; }

    // Waits at least ms milliseconds on the monotonic clock; handles no input meanwhile.
    void WaitMs(int ms) { waiter_(ms); }
    // What WaitMs does: the real sleep unless replaced. A port that answers at once (an
    // in-memory one, for fuzzing) has nothing to wait for, so its runs need not sleep.
    using Waiter = std::function<void(int ms)>;
    void setWaiter(Waiter waiter) { waiter_ = std::move(waiter); }
    static void sleepMs(int ms);

    // How long a block read waits for its first byte (see ReadBlock).
    Millis blockFirstByteLimit() const { return blockFirstByte_; }
    void setBlockFirstByteLimit(Millis limit) { blockFirstByte_ = limit; }

private:
    Opener opener_;
    Waiter waiter_ = &SerialLink::sleepMs;
    FailureHint failureHint_;
    std::unique_ptr<SerialPort> port_;
    OpenFailure failure_;
    std::string device_;
    Millis blockFirstByte_;
    std::uint64_t discards_ = 0;
};

}  // namespace tq
