/*
 * Records serial traffic to a file by wrapping an opened port in a tracing port. The tracing port
 * passes every call through to the real port and reports what moved to the shared SerialTrace.
 * Each write becomes one line. Reads are gathered until a gap or a write, then written as one
 * burst stamped at the first read. SerialTrace counts the ports open on it, so that its lines name
 * their device while more than one is open.
 */
#include "link/serial_trace.h"

#include <utility>
#include <vector>

namespace tq {
namespace {

// One trace for the whole process, kept in a function-local static that setSerialTrace replaces.
std::shared_ptr<SerialTrace>& current() {
    static std::shared_ptr<SerialTrace> trace;
    return trace;
}

// Reads this close together belong to one burst.
constexpr std::chrono::milliseconds kBurstGap{20};

class TracingPort : public SerialPort {
public:
    TracingPort(std::unique_ptr<SerialPort> port, std::shared_ptr<SerialTrace> trace, std::string device)
        : port_(std::move(port)), trace_(std::move(trace)), device_(std::move(device)) {
        // Counted so that line() adds the device prefix only while two or more traced ports are
        // open.
        trace_->portOpened();
    }
    ~TracingPort() override {
        // A burst still being gathered is written before the close note, so the trace keeps its
        // order.
        flushReceived();
        trace_->note("close", device_);
        trace_->portClosed();
    }

    void purgeReceive() override { port_->purgeReceive(); }
    std::size_t write(std::span<const std::uint8_t> bytes, const WriteTimeouts& t) override {
        // Received bytes go out first so the trace shows them before this write, in the order they
        // crossed the line.
        flushReceived();
        // Taken before the write, so the stamp marks when the burst started rather than when it
        // ended.
        const auto at = Clock::now();
        const std::size_t n = port_->write(bytes, t);
        // Only the bytes actually written are logged; a short write shows its true count.
        trace_->burst(at, '>', bytes.first(n), device_);
        return n;
    }
    std::size_t read(std::span<std::uint8_t> buffer, const ReadTimeouts& t) override {
        const std::size_t n = port_->read(buffer, t);
        const auto now = Clock::now();
        // A new burst starts after a silence of more than 20 ms. For example, reads at 0, 5 and 30
        // ms give one burst for the first two and a new one at 30 ms. An empty read also ends the
        // current burst.
        if (n == 0 || now - lastRead_ > kBurstGap) flushReceived();
        if (n == 0) {
            // An empty read gets its own line, "< 0", which marks where a wait ran out.
            trace_->burst(now, '<', {}, device_);
            return 0;
        }
        // The burst is stamped with the time of its first read.
        if (received_.empty()) receivedAt_ = now;
        received_.insert(received_.end(), buffer.begin(), buffer.begin() + static_cast<long>(n));
        lastRead_ = now;
        return n;
    }

private:
    using Clock = std::chrono::steady_clock;

    void flushReceived() {
        if (received_.empty()) return;
        trace_->burst(receivedAt_, '<', received_, device_);
        received_.clear();
    }

    std::unique_ptr<SerialPort> port_;
    std::shared_ptr<SerialTrace> trace_;
    std::string device_;
    std::vector<std::uint8_t> received_;  // the burst being read
    Clock::time_point receivedAt_, lastRead_;
};

}  // namespace

std::shared_ptr<SerialTrace> SerialTrace::open(const std::string& path) {
    // The "e" in the mode asks glibc for close-on-exec, so child processes do not inherit the
    // file.
    std::FILE* file = std::fopen(path.c_str(), "we");
    if (!file) return nullptr;
    // Built with new because the constructor is private, which make_shared cannot reach.
    std::shared_ptr<SerialTrace> trace(new SerialTrace(file));
    std::fputs("# tq350 serial trace: seconds on a monotonic clock, > to the terminal, < from it,"
               " byte count | hex | text\n", file);
    std::fflush(file);
    return trace;
}

SerialTrace::SerialTrace(std::FILE* file) : file_(file), start_(std::chrono::steady_clock::now()) {}

SerialTrace::~SerialTrace() { std::fclose(file_); }

void SerialTrace::burst(Time at, char direction, std::span<const std::uint8_t> bytes, std::string_view device) {
    line(at, traceBurst(direction, bytes), device);
}

void SerialTrace::note(std::string_view text, std::string_view device) {
    line(std::chrono::steady_clock::now(), "# " + std::string(text), device);
}

void SerialTrace::line(Time at, const std::string& text, std::string_view device) {
    const std::chrono::duration<double> t = at - start_;
    const std::string port = !device.empty() && openPorts_ > 1 ? "[" + std::string(device) + "] " : "";
    // The lock keeps lines from several ports whole and in one piece each.
    std::lock_guard lock(mutex_);
    // Flushed line by line: the trace matters most when the program does not end well.
    std::fprintf(file_, "%12.6f %s%s\n", t.count(), port.c_str(), text.c_str());
    std::fflush(file_);
}

std::string traceBurst(char direction, std::span<const std::uint8_t> bytes) {
    static constexpr char kHex[] = "0123456789abcdef";
    std::string hex, text;
    for (std::uint8_t b : bytes) {
        if (!hex.empty()) hex += ' ';
        hex += kHex[b >> 4];
        hex += kHex[b & 0xF];
        // Bytes outside printable ASCII show as '.' in the text column; the hex column keeps their
        // value.
        text += b >= 0x20 && b < 0x7F ? static_cast<char>(b) : '.';
    }
    std::string out = std::string(1, direction) + " " + std::to_string(bytes.size());
    return bytes.empty() ? out : out + " | " + hex + " | " + text;
}

std::shared_ptr<SerialTrace> serialTrace() { return current(); }

void setSerialTrace(std::shared_ptr<SerialTrace> trace) { current() = std::move(trace); }

std::unique_ptr<SerialPort> tracedPort(std::unique_ptr<SerialPort> port, std::shared_ptr<SerialTrace> trace,
                                       std::string device) {
    return std::make_unique<TracingPort>(std::move(port), std::move(trace), std::move(device));
}

}  // namespace tq
