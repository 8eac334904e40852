#include "link/posix_serial_port.h"

#include <fcntl.h>
#include <poll.h>
#include <sys/file.h>
#include <sys/ioctl.h>
#include <termios.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <thread>
#include <utility>

#include "link/read_deadlines.h"

namespace tq {
namespace {

using Clock = std::chrono::steady_clock;

// Closes the descriptor unless released: every early return of open() is clean.
class FdGuard {
public:
    explicit FdGuard(int fd) : fd_(fd) {}
    ~FdGuard() {
        if (fd_ >= 0) ::close(fd_);
    }
    FdGuard(const FdGuard&) = delete;
    FdGuard& operator=(const FdGuard&) = delete;
    int get() const { return fd_; }
    int release() { return std::exchange(fd_, -1); }

private:
    int fd_;
};

// Milliseconds to pass to poll() so that it does not wake before the deadline.
int pollMillis(Clock::time_point now, Clock::time_point deadline) {
    auto left = std::chrono::ceil<Millis>(deadline - now).count();
    return static_cast<int>(std::clamp<long long>(left, 0, 1 << 30));
}

bool configure(int fd) {
    termios tio{};
    if (::tcgetattr(fd, &tio) != 0) return false;
    ::cfmakeraw(&tio);
    tio.c_cflag &= ~static_cast<tcflag_t>(CSIZE | PARENB | CSTOPB | CRTSCTS);
    tio.c_cflag |= CS8 | CLOCAL | CREAD;
    tio.c_iflag &= ~static_cast<tcflag_t>(IXON | IXOFF | IXANY | INPCK | ISTRIP);
    tio.c_cc[VMIN] = 0;  // reads never block: poll() does the waiting
    tio.c_cc[VTIME] = 0;
    if (::cfsetispeed(&tio, B115200) != 0 || ::cfsetospeed(&tio, B115200) != 0) return false;
    if (::tcsetattr(fd, TCSANOW, &tio) != 0) return false;
    // tcsetattr succeeds when any part of the change took: check the parts that matter.
    termios now{};
    if (::tcgetattr(fd, &now) != 0) return false;
    return ::cfgetospeed(&now) == B115200 && (now.c_cflag & CSIZE) == CS8 &&
           (now.c_cflag & PARENB) == 0 && (now.c_lflag & (ICANON | ECHO)) == 0;
}

// One byte on the line at 115200 8N1: ten bits.
constexpr std::chrono::nanoseconds kByteTime{10'000'000'000LL / 115200};

// write(2) returns once the bytes are queued in the driver, but the terminal's answer is
// timed from the end of the write: after 4096 data bytes a 400 ms acknowledgement read would
// otherwise start while 355 ms of them are still on the line. So wait until the queue is
// empty, sleeping, for no longer than the bytes need on the line plus the constant part, in
// case a driver never reports an empty queue.
void drain(int fd, std::size_t count, Clock::time_point deadline, Millis constant) {
    deadline = std::min<Clock::time_point>(
        deadline, Clock::now() + constant + kByteTime * static_cast<long long>(count));
    for (;;) {
        int queued = 0;
        if (::ioctl(fd, TIOCOUTQ, &queued) != 0 || queued <= 0) return;
        auto now = Clock::now();
        if (now >= deadline) return;
        auto nap = std::max<std::chrono::nanoseconds>(kByteTime * queued, Millis(1));
        std::this_thread::sleep_for(std::min<std::chrono::nanoseconds>(nap, deadline - now));
    }
}

}  // namespace

std::unique_ptr<PosixSerialPort> PosixSerialPort::open(const std::string& device,
                                                       OpenFailure& failure) {
    auto fail = [&failure](OpenError error, int errnum) {
        failure = {error, errnum};
        return nullptr;
    };
    FdGuard fd(::open(device.c_str(), O_RDWR | O_NOCTTY | O_NONBLOCK | O_CLOEXEC));
    if (fd.get() < 0) return fail(errno == EBUSY ? OpenError::Busy : OpenError::CannotOpen, errno);
    if (!::isatty(fd.get())) return fail(OpenError::NotSerial, errno);
    if (::flock(fd.get(), LOCK_EX | LOCK_NB) != 0 && errno == EWOULDBLOCK)
        return fail(OpenError::Busy, errno);
    ::ioctl(fd.get(), TIOCEXCL);
    if (!configure(fd.get())) {
        const int errnum = errno;
        ::ioctl(fd.get(), TIOCNXCL);
        return fail(OpenError::SettingsRefused, errnum);
    }
    failure = {};
    return std::unique_ptr<PosixSerialPort>(new PosixSerialPort(fd.release()));
}

PosixSerialPort::~PosixSerialPort() {
    // The exclusive flag outlives this descriptor while anyone else holds the line open
    // (a pty's host does): clear it, or the next open by a normal user would be refused.
    ::ioctl(fd_, TIOCNXCL);
    ::close(fd_);
}

void PosixSerialPort::purgeReceive() { ::tcflush(fd_, TCIFLUSH); }

std::size_t PosixSerialPort::write(std::span<const std::uint8_t> bytes, const WriteTimeouts& t) {
    const Clock::time_point deadline = Clock::now() + t.constant + t.perByte * static_cast<long long>(bytes.size());
    std::size_t done = 0;
    while (done < bytes.size()) {
        ssize_t n = ::write(fd_, bytes.data() + done, bytes.size() - done);
        if (n > 0) {
            done += static_cast<std::size_t>(n);
            continue;
        }
        if (n < 0 && errno == EINTR) continue;
        if (n < 0 && errno != EAGAIN) break;  // hung up or failed
        auto now = Clock::now();
        if (now >= deadline) break;
        pollfd p{fd_, POLLOUT, 0};
        int r = ::poll(&p, 1, pollMillis(now, deadline));
        if (r < 0 && errno != EINTR) break;
        if (r > 0 && (p.revents & (POLLERR | POLLHUP | POLLNVAL))) break;
    }
    if (done == bytes.size()) drain(fd_, done, deadline, t.constant);
    return done;
}

std::size_t PosixSerialPort::read(std::span<std::uint8_t> buffer, const ReadTimeouts& t) {
    const auto start = Clock::now();
    const ReadDeadlines deadlines(t, buffer.size(), start);
    auto last = start;
    std::size_t got = 0;
    while (got < buffer.size()) {
        const Clock::time_point limit = deadlines.limit(got, last);
        // Once the limit has passed this is a last look without waiting, so a read with no
        // time at all still takes the bytes that are already there.
        pollfd p{fd_, POLLIN, 0};
        int r = ::poll(&p, 1, pollMillis(Clock::now(), limit));
        if (r < 0) {
            if (errno == EINTR) continue;
            break;
        }
        if (r == 0) {
            if (Clock::now() >= limit) break;
            continue;
        }
        if (p.revents & POLLNVAL) break;
        ssize_t n = ::read(fd_, buffer.data() + got, buffer.size() - got);
        if (n > 0) {
            got += static_cast<std::size_t>(n);
            last = Clock::now();
            continue;
        }
        // 0 or EIO: the far end is gone. Returning now matters: poll keeps reporting the
        // hang-up at once, so waiting on would spin until the time-out.
        if (n == 0) break;
        if (errno == EINTR) continue;
        if (errno == EAGAIN && !(p.revents & (POLLHUP | POLLERR))) continue;
        break;
    }
    return got;
}

}  // namespace tq
