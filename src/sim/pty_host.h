#pragma once
// Serves a simulated Terminal on a pseudo-terminal, on its own thread.
//
// path() is the slave device a client opens like any serial port. The host keeps a slave
// descriptor of its own open so the line does not hang up between the client's operations,
// and sets it raw so nothing is echoed before the client configures it. With a baud rate the
// host delivers received bytes and sends its answers no faster than the line would (10 bits a
// byte), for real timing; with 0 it goes as fast as the pty does. Output the terminal sends of
// its own accord (Terminal::streamPeriod) goes out on the stream's period.
#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "sim/lineup.h"
#include "sim/terminal.h"

namespace tq::sim {

struct HostOptions {
    int baud = 0;
    // Like a USB adapter's /dev/serial/by-id name: a symbolic link made to the pty while the
    // host runs and removed after, so a stable name follows the simulator across restarts.
    std::string link{};
};

class PtyHost {
public:
    // Throws std::runtime_error when no pseudo-terminal can be made.
    explicit PtyHost(Terminal terminal = Terminal{}, HostOptions options = {});
    // Several terminals connected one after another (see Lineup).
    PtyHost(std::vector<Terminal> terminals, LineupTimes times, HostOptions options = {});
    ~PtyHost();
    PtyHost(const PtyHost&) = delete;
    PtyHost& operator=(const PtyHost&) = delete;

    const std::string& path() const { return path_; }

    // Runs f on the terminal (of a lineup: the one on the line, or the last that was) while
    // the host is not touching it.
    template <class F>
    decltype(auto) withTerminal(F&& f) {
        std::lock_guard lock(mutex_);
        return f(lineup_.current());
    }
    // Runs f on every terminal of the lineup.
    template <class F>
    decltype(auto) withTerminals(F&& f) {
        std::lock_guard lock(mutex_);
        return f(lineup_.terminals());
    }

    // Every byte received so far, in order.
    std::vector<std::uint8_t> transcript() const;
    void clearTranscript();
    // Waits until the transcript holds at least count bytes; false on time-out.
    bool waitForTranscript(std::size_t count, std::chrono::milliseconds timeout) const;
    std::size_t bytesSent() const;
    bool hungUp() const;

private:
    void start();
    void serve();
    int untilStreamDue();
    bool sendStream();  // false when stopping
    bool sleepUntil(std::chrono::steady_clock::time_point t);  // false when stopping
    bool writeAll(const char* data, std::size_t size);
    bool send(const Emit& e);
    void hangUp(bool bytesSent);
    void closeAll();

    Lineup lineup_;
    HostOptions options_;
    std::chrono::nanoseconds byteTime_{0};
    std::chrono::steady_clock::time_point rxClock_, txClock_;
    std::optional<std::chrono::steady_clock::time_point> streamDue_;  // the stream's next tick
    int master_ = -1, slave_ = -1, stopRead_ = -1, stopWrite_ = -1;
    std::string path_;

    mutable std::mutex mutex_;
    mutable std::condition_variable received_;
    std::vector<std::uint8_t> transcript_;
    std::size_t sent_ = 0;
    bool hungUp_ = false;
    std::thread thread_;
};

}  // namespace tq::sim
