// Reading and writing the terminal as the buttons do, against the simulated terminal on a
// pseudo-terminal (the demonstration memory): unpaced, and paced at 115200 baud with the ratio
// to the wire time (every byte both ways at 10 bits, plus the 30 ms pause after "FLUSH\r").
//
//   terminal_jobs_bench [unpaced repetitions, default 20]
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <vector>

#include "cli/demo_terminal.h"
#include "link/port_names.h"
#include "programming/read_terminal.h"
#include "programming/write_terminal.h"
#include "shell/recording_shell.h"
#include "sim/pty_host.h"

namespace {

using Clock = std::chrono::steady_clock;
constexpr double kLineBytesPerSecond = 115200.0 / 10;
constexpr double kFlushPause = 0.030;

struct Run {
    double seconds = 0;
    std::size_t wireBytes = 0;
};

template <class Job>
Run once(int baud, Job job) {
    tq::sim::PtyHost host(tq::cli::demoTerminal(), tq::sim::HostOptions{baud});
    tq::setPortOverride("COM3", host.path());
    tq::SettingsModel model;
    tq::AppState state;
    tq::RecordingShell shell;
    tq::SerialLink link;
    tq::TerminalContext ctx{model, state, shell, link, "COM3", tq::localTimeNow, {}};
    const auto start = Clock::now();
    if (!job(ctx)) {
        std::fprintf(stderr, "job failed\n");
        std::exit(1);
    }
    Run r{std::chrono::duration<double>(Clock::now() - start).count(), 0};
    r.wireBytes = host.transcript().size() + host.bytesSent();
    return r;
}

double median(std::vector<double> v) {
    std::sort(v.begin(), v.end());
    return v[v.size() / 2];
}

void report(const char* name, const Run& paced, double unpaced, double fixedWaits) {
    const double wire = static_cast<double>(paced.wireBytes) / kLineBytesPerSecond + fixedWaits;
    std::printf("%-6s unpaced (median) %7.2f ms   paced 115200 %8.1f ms   wire %8.1f ms (%zu bytes)   ratio %.3f\n",
                name, unpaced * 1e3, paced.seconds * 1e3, wire * 1e3, paced.wireBytes, paced.seconds / wire);
}

}  // namespace

int main(int argc, char** argv) {
    const int reps = argc > 1 ? std::max(1, std::atoi(argv[1])) : 20;
    auto read = [](tq::TerminalContext& c) { return tq::readTerminal(c); };
    auto write = [](tq::TerminalContext& c) { return tq::writeTerminal(c); };
    std::vector<double> reads, writes;
    for (int i = 0; i < reps; ++i) {
        reads.push_back(once(0, read).seconds);
        writes.push_back(once(0, write).seconds);
    }
    report("read", once(115200, read), median(reads), 0);
    report("write", once(115200, write), median(writes), kFlushPause);
    return 0;
}
