// Transfer time of a DSP program update and a picture download against the simulated terminal
// on a pseudo-terminal, paced at 115200 baud. Reports the elapsed time and its ratio to the
// stop-and-wait time: every byte both ways at 10 bits a byte, plus the fixed waits of the
// exchange (DSP: the 1000 ms pause after the header and the 200 ms gap that ends each of the
// two reads answered by a single byte; picture: the two 30 ms pauses of the leave-test bytes).
// The same transfer unpaced shows what the program and the pty cost beyond the fixed waits,
// per exchange: the paced figure adds the host's wake-up delays on top of that.
//
//   update_transfer_bench [DSP file size in bytes, default 1048576]
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include "link/port_names.h"
#include "shell/recording_shell.h"
#include "sim/pty_host.h"
#include "update/download.h"
#include "update/dsp_update.h"

namespace {

using Clock = std::chrono::steady_clock;
constexpr double kLineBytesPerSecond = 115200.0 / 10;
constexpr int kBaud = 115200;

std::string le32(std::uint32_t v) {
    return {static_cast<char>(v), static_cast<char>(v >> 8), static_cast<char>(v >> 16), static_cast<char>(v >> 24)};
}

std::string bitmap() {
    std::string header = "BM" + le32(230454) + std::string(8, '\0') + le32(40) + le32(240) + le32(320) +
                         std::string{1, 0, 24, 0} + std::string(24, '\0');
    std::string pixels(230400, '\0');
    for (std::size_t i = 0; i < pixels.size(); ++i) pixels[i] = static_cast<char>(i * 7);
    return header + pixels;
}

struct Outcome {
    double elapsed;
    std::size_t bytes;
};

template <class Job>
Outcome once(int baud, const std::string& path, Job job) {
    tq::sim::PtyHost host(tq::sim::Terminal{}, tq::sim::HostOptions{baud});
    tq::setPortOverride("COM3", host.path());
    tq::SettingsModel model;
    tq::AppState state;
    tq::RecordingShell shell;
    tq::SerialLink link;
    shell.files.push_back(path);
    tq::TerminalContext ctx{model, state, shell, link, "COM3", tq::localTimeNow, {}};

    const auto start = Clock::now();
    const bool ok = job(ctx);
    const double elapsed = std::chrono::duration<double>(Clock::now() - start).count();
    if (!ok) {
        std::fprintf(stderr, "transfer failed\n");
        std::exit(1);
    }
    return {elapsed, host.transcript().size() + host.bytesSent()};
}

template <class Job>
void measure(const std::string& name, const std::string& path, double fixedWaits, long exchanges, Job job) {
    const Outcome unpaced = once(0, path, job);
    const Outcome paced = once(kBaud, path, job);
    const double wire = static_cast<double>(paced.bytes) / kLineBytesPerSecond;
    std::printf("%s\n  paced    %8.2f s   wire %8.2f s (%zu bytes) + waits %.2f s   ratio %.4f\n", name.c_str(),
                paced.elapsed, wire, paced.bytes, fixedWaits, paced.elapsed / (wire + fixedWaits));
    std::printf("  unpaced  %8.2f s   beyond the waits %.1f us per exchange (%ld exchanges)\n", unpaced.elapsed,
                (unpaced.elapsed - fixedWaits) / static_cast<double>(exchanges) * 1e6, exchanges);
}

}  // namespace

int main(int argc, char** argv) {
    const long size = argc > 1 ? std::atol(argv[1]) : 1 << 20;
    const std::string dir = std::filesystem::temp_directory_path() / ("tq350-update-bench-" + std::to_string(::getpid()));
    std::filesystem::create_directories(dir);
    const std::string program = dir + "/DSP_bench.bin", picture = dir + "/picture.bmp";
    {
        std::string bytes(static_cast<std::size_t>(size), '\0');
        for (std::size_t i = 0; i < bytes.size(); ++i) bytes[i] = static_cast<char>(i * 13 + (i >> 9));
        std::ofstream(program, std::ios::binary) << bytes;
        std::ofstream(picture, std::ios::binary) << bitmap();
    }
    std::printf("paced at %d baud\n", kBaud);
    measure("DSP update, " + std::to_string(size) + " bytes", program, 1.0 + 0.2 + 0.2, (size + 63) / 64 + 2,
            [](tq::TerminalContext& ctx) { return tq::updateDspClicked(ctx); });
    measure("boot picture, 230400 bytes", picture, 0.06, 1800 + 2,
            [](tq::TerminalContext& ctx) { return tq::downloadClicked(ctx, "B_FACEBMP"); });
    std::filesystem::remove_all(dir);
    return 0;
}
