// Transfer time against the simulated terminal on a pseudo-terminal: the handshake, the
// eight sectors read, three written and "FLUSH\r", as reading and writing the terminal do.
// Reports the elapsed time and its ratio to the wire time (every byte both ways, 10 bits a
// byte at 115200 baud).
//
//   link_transfer_bench [unpaced repetitions, default 20]
#include <algorithm>
#include <array>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <vector>

#include "link/handshake.h"
#include "link/port_names.h"
#include "link/sector_commands.h"
#include "shell/recording_shell.h"
#include "sim/pty_host.h"

namespace {

using Clock = std::chrono::steady_clock;
constexpr double kLineBytesPerSecond = 115200.0 / 10;

struct Run {
    double fullRead = 0;  // handshake + 8 sectors read, seconds
    double total = 0;     // ... + 3 sectors written + "FLUSH\r"
    std::size_t wireBytes = 0;
};

Run once(int baud) {
    tq::sim::PtyHost host(tq::sim::Terminal{}, tq::sim::HostOptions{baud});
    tq::setPortOverride("COM3", host.path());
    tq::RecordingShell shell;
    tq::SerialLink link;
    std::array<std::uint8_t, tq::kSectorSize> buffer{};
    bool ok = true;

    auto start = Clock::now();
    ok &= tq::Handshake(shell, link, "COM3", tq::Transfer::Read);
    for (int s : {0, 1, 2, 3, 4, 7, 5, 6}) ok &= tq::ReadSector(shell, link, s, buffer);
    Run r;
    r.fullRead = std::chrono::duration<double>(Clock::now() - start).count();
    for (int s : {0, 1, 2}) ok &= tq::WriteSector(link, s, buffer);
    tq::SendFlush(link);
    link.CloseCommPort();
    r.total = std::chrono::duration<double>(Clock::now() - start).count();

    r.wireBytes = host.transcript().size() + host.bytesSent();
    if (!ok) {
        std::fprintf(stderr, "transfer failed\n");
        std::exit(1);
    }
    return r;
}

double median(std::vector<double> v) {
    std::sort(v.begin(), v.end());
    return v[v.size() / 2];
}

void report(const char* name, double fullRead, double total, std::size_t wireBytes) {
    double wire = static_cast<double>(wireBytes) / kLineBytesPerSecond;
    std::printf("%-22s full read %8.2f ms   all %8.2f ms   wire %8.2f ms (%zu bytes)   ratio %.3f\n",
                name, fullRead * 1e3, total * 1e3, wire * 1e3, wireBytes, total / wire);
}

}  // namespace

int main(int argc, char** argv) {
    int reps = argc > 1 ? std::max(1, std::atoi(argv[1])) : 20;
    std::vector<double> reads, totals;
    std::size_t bytes = 0;
    for (int i = 0; i < reps; ++i) {
        Run r = once(0);
        reads.push_back(r.fullRead);
        totals.push_back(r.total);
        bytes = r.wireBytes;
    }
    report("unpaced (median)", median(reads), median(totals), bytes);
    Run paced = once(115200);
    report("paced 115200", paced.fullRead, paced.total, paced.wireBytes);
    return 0;
}
