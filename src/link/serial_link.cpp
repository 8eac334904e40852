#include "link/serial_link.h"

#include <thread>

#include "link/port_names.h"
#include "link/serial_trace.h"

namespace tq {
namespace {

// A terminal starts sending a 4096-byte block within milliseconds of the request (it reads
// one small flash sector). Three seconds is far beyond that, and short enough that a silent
// terminal does not freeze the window for the 819 s the plain read time-out would allow.
constexpr Millis kBlockFirstByteLimit{3000};

std::string fill(std::string_view format, std::string_view name) {
    std::string text(format);
    text.replace(text.find("%s"), 2, name);
    return text;
}

// A device path given on the command line is not a CBComm text and keeps its length.
std::string shownName(std::string_view portName) {
    return std::string(portName.starts_with('/') ? portName : portName.substr(0, 8));
}

}  // namespace

SerialLink::SerialLink(Opener opener, FailureHint hint)
    : opener_(std::move(opener)), failureHint_(std::move(hint)), blockFirstByte_(kBlockFirstByteLimit) {}

SerialLink::~SerialLink() = default;

OpenError SerialLink::openQuietly(std::string_view portName) {
    CloseCommPort();
    device_ = portDevice(shownName(portName));
    failure_ = {OpenError::CannotOpen, 0};
    port_ = opener_(device_, failure_);
    if (port_ && failure_.error == OpenError::None) {
        if (auto trace = serialTrace()) {
            trace->note("open " + device_);
            port_ = tracedPort(std::move(port_), std::move(trace), device_);
        }
        return OpenError::None;
    }
    port_.reset();
    if (failure_.error == OpenError::None) failure_.error = OpenError::CannotOpen;
    if (auto trace = serialTrace()) trace->note("open " + device_ + " failed, errno " + std::to_string(failure_.errnum));
    return failure_.error;
}

bool SerialLink::OpenCommPort(Shell& shell, std::string_view portName) {
    const OpenError error = openQuietly(portName);
    if (error == OpenError::None) return true;
    const std::string name = shownName(portName);
    std::string_view format;
    switch (error) {
        case OpenError::None:
        case OpenError::CannotOpen: format = "打开串口%s错误"; break;
        case OpenError::NotSerial: format = "打开串口[%s]错误"; break;
        case OpenError::Busy:
        case OpenError::SettingsRefused: format = "串口[%s]被占用"; break;
    }
    shell.message(Icon::Error, kErrorCaption, fill(format, name) + "\n" + failureHint_(name, device_, failure_));
    return false;
}

void SerialLink::CloseCommPort() {
    if (port_) ++discards_;
    port_.reset();
}

void SerialLink::PurgeReceive() {
    if (!port_) return;
    port_->purgeReceive();
    ++discards_;
}

std::size_t SerialLink::WriteBytes(std::span<const std::uint8_t> bytes) {
    return port_ ? port_->write(bytes, WriteTimeouts{}) : 0;
}

std::size_t SerialLink::WriteBytes(std::string_view bytes) {
    return WriteBytes(std::span(reinterpret_cast<const std::uint8_t*>(bytes.data()), bytes.size()));
}

std::size_t SerialLink::ReadBytes(std::span<std::uint8_t> buffer) {
    return ReadBytes(buffer, ReadTimeouts{});
}

std::size_t SerialLink::ReadBytes(std::span<std::uint8_t> buffer, const ReadTimeouts& timeouts) {
    return port_ ? port_->read(buffer, timeouts) : 0;
}

std::size_t SerialLink::ReadAvailable(std::span<std::uint8_t> buffer) {
    return ReadBytes(buffer, ReadTimeouts{.gap = Millis{0}, .perByte = Millis{0}, .constant = Millis{0}, .firstByte = std::nullopt});
}

void SerialLink::sleepMs(int ms) {
    if (ms <= 0) return;
    // sleep_until on steady_clock never returns early, so the wait is at least ms.
    auto until = std::chrono::steady_clock::now() + Millis(ms);
    while (std::chrono::steady_clock::now() < until) std::this_thread::sleep_until(until);
}

}  // namespace tq
