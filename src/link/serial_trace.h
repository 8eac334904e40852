#pragma once
// A record of every byte on the serial line, both ways, for bug reports: one line per burst
// with a monotonic time stamp, the direction, the count, the bytes in hex and as text. Each
// write is a burst; reads that follow one another without a pause (a reply line read byte by
// byte) make one burst; a read that brought nothing is a line of its own.
//
// Off unless a trace is set (--trace FILE, TQ350_TRACE): the link then wraps each port it
// opens in a tracing port, so a run without a trace pays nothing. While several ports are open
// at once (a fleet on several ports), each line of a port names its device: "[/dev/ttyUSB1] ".
#include <atomic>
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <memory>
#include <mutex>
#include <span>
#include <string>
#include <string_view>

#include "link/serial_port.h"

namespace tq {

class SerialTrace {
public:
    // Creates or empties the file; nullptr when it cannot be written.
    static std::shared_ptr<SerialTrace> open(const std::string& path);
    ~SerialTrace();
    SerialTrace(const SerialTrace&) = delete;
    SerialTrace& operator=(const SerialTrace&) = delete;

    using Time = std::chrono::steady_clock::time_point;

    // '>' for bytes to the terminal, '<' for bytes from it, starting at `at`, on device.
    void burst(Time at, char direction, std::span<const std::uint8_t> bytes, std::string_view device = {});
    void note(std::string_view text, std::string_view device = {});  // "# open /dev/ttyUSB0"

    // A traced port of device opens or closes.
    void portOpened() { ++openPorts_; }
    void portClosed() { --openPorts_; }

private:
    explicit SerialTrace(std::FILE* file);
    void line(Time at, const std::string& text, std::string_view device);

    std::FILE* file_;
    std::chrono::steady_clock::time_point start_;
    std::mutex mutex_;
    std::atomic<int> openPorts_ = 0;
};

// One burst as the trace writes it, without the time stamp: "> 3 | 51 91 0d | Q..".
std::string traceBurst(char direction, std::span<const std::uint8_t> bytes);

// The trace of this run, or nullptr.
std::shared_ptr<SerialTrace> serialTrace();
void setSerialTrace(std::shared_ptr<SerialTrace> trace);

// port (of device), with every byte it moves written to trace.
std::unique_ptr<SerialPort> tracedPort(std::unique_ptr<SerialPort> port, std::shared_ptr<SerialTrace> trace,
                                       std::string device = {});

}  // namespace tq
