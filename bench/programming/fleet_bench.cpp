// A fleet run on several ports at once against one port: N simulated terminals paced at 115200
// baud, one on each of N pseudo-terminals, written by `tq350 fleet` with one --com per port, and
// the time per terminal against one terminal on one port. Four ports should take at most 1.1
// times the time of one.
//
//   fleet_bench [ports, default 4] [runs, default 3]
#include <stdlib.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "cli/cli.h"
#include "sim/pty_host.h"

namespace {

using Clock = std::chrono::steady_clock;
using namespace std::chrono_literals;

// Seconds for a fleet of `ports` terminals, each alone on its port.
double once(const std::string& folder, int ports) {
    std::vector<std::unique_ptr<tq::sim::PtyHost>> lines;
    std::vector<std::string> args = {"fleet", folder + "/fleet.ini", folder + "/list.csv", "--poll", "50"};
    for (int p = 0; p < ports; ++p) {
        std::vector<tq::sim::Terminal> one(1, tq::sim::Terminal("TQ350 BENCH #" + std::to_string(p + 1)));
        lines.push_back(std::make_unique<tq::sim::PtyHost>(std::move(one), tq::sim::LineupTimes{.stay = 60s},
                                                          tq::sim::HostOptions{.baud = 115200}));
        args.insert(args.end(), {"--com", lines.back()->path()});
    }
    std::string list = "Euser_id\r\n";
    for (int r = 0; r < ports; ++r) list += std::to_string(1001 + r) + "\r\n";
    std::ofstream(folder + "/list.csv", std::ios::binary) << list;
    std::filesystem::remove(folder + "/list.log.csv");

    const auto start = Clock::now();
    const auto code = tq::cli::run(args);
    const double seconds = std::chrono::duration<double>(Clock::now() - start).count();
    if (code != 0) {
        std::fprintf(stderr, "fleet_bench: the fleet failed (exit %d)\n", code.value_or(-1));
        std::exit(1);
    }
    return seconds;
}

double median(std::vector<double> v) {
    std::sort(v.begin(), v.end());
    return v[v.size() / 2];
}

}  // namespace

int main(int argc, char** argv) {
    const int ports = argc > 1 ? std::max(2, std::atoi(argv[1])) : 4;
    const int runs = argc > 2 ? std::max(1, std::atoi(argv[2])) : 3;
    char folder[] = "/tmp/tq350-fleet-bench-XXXXXX";
    if (!::mkdtemp(folder)) return 1;
    ::setenv("XDG_DATA_HOME", folder, 1);  // the backups each write keeps
    ::setenv("XDG_CONFIG_HOME", folder, 1);
    std::ofstream(std::string(folder) + "/fleet.ini", std::ios::binary) << "[TQ350]\r\n";

    std::vector<double> one, many;
    for (int i = 0; i < runs; ++i) {  // alternated, so that the machine's load falls on both alike
        one.push_back(once(folder, 1));
        many.push_back(once(folder, ports));
    }
    std::filesystem::remove_all(folder);
    const double t1 = median(one), tn = median(many);
    std::printf("\nfleet, paced 115200, median of %d runs:\n", runs);
    std::printf("  1 terminal on 1 port     %7.3f s\n", t1);
    std::printf("  %d terminals on %d ports  %7.3f s   (%.3f s a terminal)\n", ports, ports, tn, tn / ports);
    std::printf("  %d ports / 1 port         %7.3f   (aim: at most 1.1)\n", ports, tn / t1);
    return 0;
}
