// Start-up of the window program against plain Qt Widgets windows: the time from starting the
// process to its window's first paint, and the peak memory (max RSS) of the process. All run
// with TQ350_EXIT_WHEN_SHOWN=1, so they print "shown" once painted and quit. Needs a display;
// run_startup_bench gives it one under Xvfb.
//
//   startup_bench PROGRAM REFERENCE... [--runs N, default 10] [--timeout SECONDS per run, default 20]
#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <optional>
#include <string>
#include <vector>

extern char** environ;

namespace {

using Clock = std::chrono::steady_clock;

struct Sample {
    double seconds = 0;  // process start to "shown"
    long maxRssKiB = 0;
};

class Fd {
public:
    explicit Fd(int fd = -1) : fd_(fd) {}
    ~Fd() { reset(); }
    Fd(const Fd&) = delete;
    Fd& operator=(const Fd&) = delete;
    int get() const { return fd_; }
    void reset() {
        if (fd_ >= 0) ::close(fd_);
        fd_ = -1;
    }

private:
    int fd_;
};

// How a program is started: stdout into the pipe, in a process group of its own so a hung
// program goes with anything it started.
class SpawnSetup {
public:
    explicit SpawnSetup(int stdoutFd) {
        posix_spawn_file_actions_init(&actions_);
        posix_spawn_file_actions_adddup2(&actions_, stdoutFd, STDOUT_FILENO);
        posix_spawnattr_init(&attributes_);
        posix_spawnattr_setflags(&attributes_, POSIX_SPAWN_SETPGROUP);
        posix_spawnattr_setpgroup(&attributes_, 0);
    }
    ~SpawnSetup() {
        posix_spawnattr_destroy(&attributes_);
        posix_spawn_file_actions_destroy(&actions_);
    }
    SpawnSetup(const SpawnSetup&) = delete;
    SpawnSetup& operator=(const SpawnSetup&) = delete;
    const posix_spawn_file_actions_t* actions() const { return &actions_; }
    const posix_spawnattr_t* attributes() const { return &attributes_; }

private:
    posix_spawn_file_actions_t actions_;
    posix_spawnattr_t attributes_;
};

struct Watch {
    std::optional<Clock::time_point> shown;  // when "shown" arrived
    bool ended = false;                      // stdout closed before the deadline
};

// Reads the program's stdout until it closes or the deadline passes.
Watch watchOutput(int fd, Clock::time_point deadline) {
    Watch watch;
    std::string out;
    char buffer[256];
    for (;;) {
        const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - Clock::now());
        if (left.count() <= 0) return watch;
        pollfd p{fd, POLLIN, 0};
        const int ready = ::poll(&p, 1, static_cast<int>(left.count()));
        if (ready < 0 && errno == EINTR) continue;
        if (ready <= 0) return watch;
        const ssize_t n = ::read(fd, buffer, sizeof buffer);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) {
            watch.ended = true;
            return watch;
        }
        if (!watch.shown) {
            out.append(buffer, static_cast<std::size_t>(n));
            if (out.find("shown\n") != std::string::npos) watch.shown = Clock::now();
        }
    }
}

// What went wrong with one start; empty if nothing.
std::string fault(const Watch& watch, int status, std::chrono::seconds timeout) {
    const std::string limit = " within " + std::to_string(timeout.count()) + " s; stopped";
    if (!watch.ended) return watch.shown ? "did not end" + limit : "no window shown" + limit;
    if (!watch.shown) return "ended without showing its window";
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) return "ended with a failure after showing its window";
    return {};
}

// One start of program; nothing if it fails, times out or never shows its window.
std::optional<Sample> runOnce(const std::string& program, std::chrono::seconds timeout) {
    int fds[2];
    if (::pipe2(fds, O_CLOEXEC) != 0) return std::nullopt;
    Fd readEnd(fds[0]);
    Fd writeEnd(fds[1]);
    const SpawnSetup setup(writeEnd.get());

    std::vector<char*> argv{const_cast<char*>(program.c_str()), nullptr};
    pid_t pid = 0;
    const auto start = Clock::now();
    if (posix_spawn(&pid, program.c_str(), setup.actions(), setup.attributes(), argv.data(), environ) != 0) {
        std::fprintf(stderr, "cannot start %s\n", program.c_str());
        return std::nullopt;
    }
    writeEnd.reset();  // so the read end sees the program end

    const Watch watch = watchOutput(readEnd.get(), start + timeout);
    if (!watch.ended) ::kill(-pid, SIGKILL);
    int status = 0;
    rusage usage{};
    while (::wait4(pid, &status, 0, &usage) < 0 && errno == EINTR) {
    }
    if (const std::string what = fault(watch, status, timeout); !what.empty()) {
        std::fprintf(stderr, "%s: %s\n", program.c_str(), what.c_str());
        return std::nullopt;
    }
    return Sample{std::chrono::duration<double>(*watch.shown - start).count(), usage.ru_maxrss};
}

struct Figures {
    double medianMs = 0;
    double minMs = 0;
    double peakMiB = 0;
};

Figures summarise(std::vector<Sample> samples) {
    std::sort(samples.begin(), samples.end(), [](const Sample& a, const Sample& b) { return a.seconds < b.seconds; });
    long peak = 0;
    for (const Sample& s : samples) peak = std::max(peak, s.maxRssKiB);
    return {samples[samples.size() / 2].seconds * 1e3, samples.front().seconds * 1e3, peak / 1024.0};
}

// A whole number of at least 1, or nothing.
std::optional<int> positive(const char* text) {
    char* end = nullptr;
    errno = 0;
    const long n = std::strtol(text, &end, 10);
    if (errno != 0 || end == text || *end != '\0' || n < 1 || n > 100000) return std::nullopt;
    return static_cast<int>(n);
}

std::string baseName(const std::string& path) { return path.substr(path.find_last_of('/') + 1); }

}  // namespace

int main(int argc, char** argv) {
    // PROGRAM REFERENCE... [--runs N] [--timeout SECONDS]
    std::vector<std::string> programs;
    std::optional<int> runs = 10, timeoutSeconds = 20;
    for (int i = 1; i < argc; ++i) {
        const std::string a = argv[i];
        if ((a == "--runs" || a == "--timeout") && i + 1 < argc) (a == "--runs" ? runs : timeoutSeconds) = positive(argv[++i]);
        else programs.push_back(a);
    }
    if (programs.size() < 2 || !runs || !timeoutSeconds) {
        std::fprintf(stderr, "usage: startup_bench PROGRAM REFERENCE... [--runs N] [--timeout SECONDS]\n");
        return 2;
    }
    const std::chrono::seconds timeout(*timeoutSeconds);
    ::setenv("TQ350_EXIT_WHEN_SHOWN", "1", 1);

    // One start of each first, not counted: it fills the page cache and the font cache.
    for (const std::string& p : programs)
        if (!runOnce(p, timeout)) return 1;

    // In turns, each run starting with another program, so a slow phase of the machine falls
    // on all alike.
    std::vector<std::vector<Sample>> samples(programs.size());
    for (int i = 0; i < *runs; ++i)
        for (std::size_t j = 0; j < programs.size(); ++j) {
            const std::size_t k = (static_cast<std::size_t>(i) + j) % programs.size();
            const auto sample = runOnce(programs[k], timeout);
            if (!sample) return 1;
            samples[k].push_back(*sample);
        }

    std::vector<Figures> figures;
    for (const auto& s : samples) figures.push_back(summarise(s));
    std::printf("Start-up to the first paint of the window, %d runs each (after one uncounted run)\n", *runs);
    std::printf("%-28s %10s %10s %14s\n", "", "median ms", "min ms", "peak RSS MiB");
    for (std::size_t k = 0; k < programs.size(); ++k)
        std::printf("%-28s %10.1f %10.1f %14.1f\n", baseName(programs[k]).c_str(), figures[k].medianMs,
                    figures[k].minMs, figures[k].peakMiB);
    for (std::size_t k = 1; k < programs.size(); ++k) {
        const std::string ratio = "ratio to " + baseName(programs[k]);
        std::printf("%-28s %10.2f %10.2f %14.2f\n", ratio.c_str(), figures[0].medianMs / figures[k].medianMs,
                    figures[0].minMs / figures[k].minMs, figures[0].peakMiB / figures[k].peakMiB);
    }
    return 0;
}
