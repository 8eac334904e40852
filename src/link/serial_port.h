#pragma once
// The platform serial port: raw bytes in and out with the terminal's time-outs.
//
// A short count from read or write means the time ran out or the line hung up; the caller
// decides what that means. Nothing here shows anything to the person.
#include <chrono>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>

namespace tq {

using Millis = std::chrono::milliseconds;

// Read time-outs. The gap rule starts with the first byte; until then the total rule alone
// applies, unless firstByte bounds the wait for that first byte.
struct ReadTimeouts {
    Millis gap{200};       // longest silence between two received bytes
    Millis perByte{200};   // total: per requested byte ...
    Millis constant{200};  // ... plus this
    std::optional<Millis> firstByte;
};

struct WriteTimeouts {
    Millis perByte{500};
    Millis constant{500};
};

enum class OpenError {
    None,
    CannotOpen,       // no such device, no permission, ...
    Busy,             // held by another open
    NotSerial,        // the device is not a serial line
    SettingsRefused,  // the line would not take 115200 8N1 raw
};

// Why an open failed: the kind, and the system's error number where one was reported.
struct OpenFailure {
    OpenError error = OpenError::None;
    int errnum = 0;
};

class SerialPort {
public:
    virtual ~SerialPort() = default;

    // Discards what has been received and not yet read; pending output is kept.
    virtual void purgeReceive() = 0;
    virtual std::size_t write(std::span<const std::uint8_t> bytes, const WriteTimeouts& t) = 0;
    virtual std::size_t read(std::span<std::uint8_t> buffer, const ReadTimeouts& t) = 0;
};

}  // namespace tq
