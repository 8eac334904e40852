#include "sim/pty_host.h"

#include <fcntl.h>
#include <poll.h>
#include <sys/ioctl.h>
#include <sys/stat.h>
#include <termios.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <stdexcept>

namespace tq::sim {
namespace {

using Clock = std::chrono::steady_clock;

// Paced output goes out in slices this size, each when its last byte would have arrived.
constexpr std::size_t kSlice = 16;

void closeFd(int& fd) {
    if (fd >= 0) ::close(fd);
    fd = -1;
}

}  // namespace

PtyHost::PtyHost(Terminal terminal, HostOptions options) : lineup_(std::move(terminal)), options_(options) {
    start();
}

PtyHost::PtyHost(std::vector<Terminal> terminals, LineupTimes times, HostOptions options)
    : lineup_(std::move(terminals), times), options_(options) {
    start();
}

void PtyHost::start() {
    if (options_.baud > 0) byteTime_ = std::chrono::nanoseconds(10'000'000'000LL / options_.baud);
    master_ = ::posix_openpt(O_RDWR | O_NOCTTY | O_CLOEXEC);
    char name[128] = {};
    int pipeFds[2];
    bool ok = master_ >= 0 && ::grantpt(master_) == 0 && ::unlockpt(master_) == 0 &&
              ::ptsname_r(master_, name, sizeof name) == 0 && ::pipe2(pipeFds, O_CLOEXEC) == 0;
    if (ok) {
        stopRead_ = pipeFds[0];
        stopWrite_ = pipeFds[1];
        slave_ = ::open(name, O_RDWR | O_NOCTTY | O_CLOEXEC);
        termios tio{};
        ok = slave_ >= 0 && ::tcgetattr(slave_, &tio) == 0;
        if (ok) {
            ::cfmakeraw(&tio);
            ok = ::tcsetattr(slave_, TCSANOW, &tio) == 0;
        }
        ok = ok && ::fcntl(master_, F_SETFL, O_NONBLOCK) == 0;
    }
    if (!ok) {
        closeAll();
        throw std::runtime_error("cannot create a pseudo-terminal");
    }
    path_ = name;
    if (!options_.link.empty()) {
        // Only a link is replaced (one left by an earlier run), never a file of anyone's.
        struct stat st {};
        if (::lstat(options_.link.c_str(), &st) == 0 && S_ISLNK(st.st_mode)) ::unlink(options_.link.c_str());
        if (::symlink(path_.c_str(), options_.link.c_str()) != 0) {
            closeAll();
            throw std::runtime_error("cannot make the link " + options_.link);
        }
    }
    thread_ = std::thread([this] { serve(); });
}

PtyHost::~PtyHost() {
    char stop = 1;
    [[maybe_unused]] auto n = ::write(stopWrite_, &stop, 1);
    thread_.join();
    if (!options_.link.empty()) {
        char target[256] = {};
        if (::readlink(options_.link.c_str(), target, sizeof target - 1) > 0 && path_ == target)
            ::unlink(options_.link.c_str());
    }
    closeAll();
}

void PtyHost::closeAll() {
    closeFd(master_);
    closeFd(slave_);
    closeFd(stopRead_);
    closeFd(stopWrite_);
}

std::vector<std::uint8_t> PtyHost::transcript() const {
    std::lock_guard lock(mutex_);
    return transcript_;
}

void PtyHost::clearTranscript() {
    std::lock_guard lock(mutex_);
    transcript_.clear();
}

bool PtyHost::waitForTranscript(std::size_t count, std::chrono::milliseconds timeout) const {
    std::unique_lock lock(mutex_);
    return received_.wait_for(lock, timeout, [&] { return transcript_.size() >= count; });
}

std::size_t PtyHost::bytesSent() const {
    std::lock_guard lock(mutex_);
    return sent_;
}

bool PtyHost::hungUp() const {
    std::lock_guard lock(mutex_);
    return hungUp_;
}

// Milliseconds until the connected terminal's stream is due (-1: no stream, wait for input alone).
int PtyHost::untilStreamDue() {
    std::optional<std::chrono::milliseconds> period;
    {
        std::lock_guard lock(mutex_);
        if (Terminal* t = lineup_.connected(Clock::now())) period = t->streamPeriod();
    }
    if (!period) {
        streamDue_.reset();
        return -1;
    }
    const auto now = Clock::now();
    if (!streamDue_) streamDue_ = now + *period;
    return static_cast<int>(std::max<long long>(0, std::chrono::ceil<std::chrono::milliseconds>(*streamDue_ - now).count()));
}

bool PtyHost::sendStream() {
    std::vector<Emit> out;
    std::optional<std::chrono::milliseconds> period;
    {
        std::lock_guard lock(mutex_);
        if (Terminal* t = lineup_.connected(Clock::now())) {
            t->tick();
            out = t->takeOutput();
            period = t->streamPeriod();
        }
    }
    // Keeps the rate; after a stall it starts again from now rather than catching up.
    const auto now = Clock::now();
    if (period) streamDue_ = std::max(*streamDue_ + *period, now);
    for (const Emit& e : out)
        if (!send(e)) return false;
    return true;
}

void PtyHost::serve() {
    std::vector<std::uint8_t> buffer(4096);
    while (true) {
        pollfd fds[2] = {{master_, POLLIN, 0}, {stopRead_, POLLIN, 0}};
        const int r = ::poll(fds, 2, untilStreamDue());
        if (r < 0) {
            if (errno == EINTR) continue;
            return;
        }
        if (fds[1].revents) return;
        if (streamDue_ && Clock::now() >= *streamDue_ && !sendStream()) return;
        if (r == 0) continue;
        if (!(fds[0].revents & POLLIN)) {
            // Only if our own slave descriptor were gone; do not spin on the hang-up.
            if (!sleepUntil(Clock::now() + std::chrono::milliseconds(10))) return;
            continue;
        }
        ssize_t n = ::read(master_, buffer.data(), buffer.size());
        if (n <= 0) continue;
        std::span<const std::uint8_t> bytes(buffer.data(), static_cast<std::size_t>(n));
        {
            std::lock_guard lock(mutex_);
            transcript_.insert(transcript_.end(), bytes.begin(), bytes.end());
        }
        received_.notify_all();
        if (options_.baud > 0) {
            // The bytes are there for the terminal when the line would have carried them.
            rxClock_ = std::max(rxClock_, Clock::now()) + byteTime_ * n;
            if (!sleepUntil(rxClock_)) return;
        }
        std::vector<Emit> out;
        {
            std::lock_guard lock(mutex_);
            // Bytes sent while no terminal is connected reach nobody.
            const auto now = Clock::now();
            if (Terminal* t = lineup_.connected(now)) {
                t->receive(bytes);
                out = t->takeOutput();
                lineup_.received(now);
            }
        }
        for (const Emit& e : out)
            if (!send(e)) return;
    }
}

bool PtyHost::send(const Emit& e) {
    if (e.delay.count() > 0 && !sleepUntil(Clock::now() + e.delay)) return false;
    const std::string& b = e.bytes;
    if (options_.baud <= 0) {
        if (!writeAll(b.data(), b.size())) return false;
    } else {
        // The answer starts when the bytes it answers were in, not when this thread woke up to
        // them, so the host's own wake-up time does not add to the line's.
        auto start = std::max(txClock_, e.delay.count() > 0 ? Clock::now() : rxClock_);
        for (std::size_t i = 0; i < b.size(); i += kSlice) {
            std::size_t k = std::min(kSlice, b.size() - i);
            if (!sleepUntil(start + byteTime_ * static_cast<long long>(i + k))) return false;
            if (!writeAll(b.data() + i, k)) return false;
        }
        txClock_ = start + byteTime_ * static_cast<long long>(b.size());
    }
    {
        std::lock_guard lock(mutex_);
        sent_ += b.size();
    }
    if (e.hangUp) {
        hangUp(!b.empty());
        return false;
    }
    return true;
}

bool PtyHost::sleepUntil(Clock::time_point t) {
    while (true) {
        auto now = Clock::now();
        if (now >= t) return true;
        auto left = std::chrono::duration_cast<std::chrono::nanoseconds>(t - now);
        timespec ts{static_cast<time_t>(left.count() / 1'000'000'000),
                    static_cast<long>(left.count() % 1'000'000'000)};
        pollfd stop{stopRead_, POLLIN, 0};
        int r = ::ppoll(&stop, 1, &ts, nullptr);
        if (r > 0) return false;
    }
}

bool PtyHost::writeAll(const char* data, std::size_t size) {
    while (size > 0) {
        ssize_t n = ::write(master_, data, size);
        if (n > 0) {
            data += n;
            size -= static_cast<std::size_t>(n);
            continue;
        }
        if (n < 0 && errno == EINTR) continue;
        if (n < 0 && errno != EAGAIN) return false;
        // The client is not reading and the line is full: wait, but not past a stop.
        pollfd fds[2] = {{master_, POLLOUT, 0}, {stopRead_, POLLIN, 0}};
        if (::poll(fds, 2, -1) < 0 && errno != EINTR) return false;
        if (fds[1].revents) return false;
    }
    return true;
}

// The far end sees the line drop: closing the master hangs up every slave descriptor. A pty
// throws away what the far end has not read yet when that happens, where a serial line would
// have delivered it, so bytes just sent are given a moment to arrive and be read first.
void PtyHost::hangUp(bool bytesSent) {
    auto unread = [this] {
        int n = 0;
        return ::ioctl(slave_, FIONREAD, &n) == 0 ? n : 0;
    };
    auto waitWhile = [this](auto condition, std::chrono::milliseconds longest) {
        const auto until = Clock::now() + longest;
        while (condition() && Clock::now() < until)
            if (!sleepUntil(Clock::now() + std::chrono::milliseconds(1))) return;
    };
    if (bytesSent) {
        waitWhile([&] { return unread() == 0; }, std::chrono::milliseconds(50));  // still on its way
        waitWhile([&] { return unread() > 0; }, std::chrono::seconds(1));
    }
    closeFd(master_);
    closeFd(slave_);
    std::lock_guard lock(mutex_);
    hungUp_ = true;
}

}  // namespace tq::sim
