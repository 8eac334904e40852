// `tq350 sim`: a simulated terminal on a pseudo-terminal, served until interrupted.
#include <charconv>
#include <cstdio>
#include <ctime>
#include <fstream>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "shell/stop_signals.h"
#include "sim/pty_host.h"
#include "sim/sim_command.h"

namespace tq::cli {
namespace {

constexpr const char* kUsage =
    "usage: tq350 sim [--demo] [--image FILE] [--save FILE] [--version TEXT] [--baud N]\n"
    "                 [--fault CMD:KIND[=ARG][@TIMES]]... [--transcript FILE]\n"
    "                 [--terminals N [--stay MS] [--gap MS]]\n"
    "  Prints the pseudo-terminal's path, then serves until interrupted (Ctrl-C).\n"
    "  --demo             a memory like a terminal in daily use (channels, phone book,\n"
    "                     messages, call records) and a version line that says so\n"
    "  --image FILE       load the eight sectors from a 32 KiB image file\n"
    "  --save FILE        write the eight sectors to FILE on exit\n"
    "  --version TEXT     the version line (default \"TQ350 SIM V2.31\")\n"
    "  --baud N           pace the line at N baud, 10 bits a byte (default 0: no pacing)\n"
    "  --fault ...        spoil a command's answer, e.g. GetVersion:silence,\n"
    "                     R24C00001000:short=4000, W_FLASH:ack-on=2, FL_E7:wrong-ack,\n"
    "                     W24C_DATA:silence, R24C00001000:disconnect=100, FL_E:delay=500;\n"
    "                     kinds: silence wrong-ack long-line[=N] wrong-version[=TEXT]\n"
    "                     short=N ack-on=N disconnect=N delay=MS; @TIMES limits the count\n"
    "  --transcript FILE  write every byte received to FILE on exit\n"
    "  --terminals N      N terminals one after another, as at a bench: each leaves\n"
    "                     the line --stay MS after its first sector write (default\n"
    "                     1000), the next comes --gap MS later (default 300); their\n"
    "                     version lines end in #1, #2, ...\n"
    "  Point a port at it: TQ350_COM3=<path> tq350\n";

struct Options {
    std::optional<std::string> image, save, transcript;
    sim::Terminal terminal;
    sim::HostOptions host;
    int terminals = 1;
    sim::LineupTimes times;
};

// A whole number of at least `least`, or nullopt after saying what is wrong.
std::optional<int> number(const std::string& option, const std::string& v, int least) {
    int n = 0;
    auto [end, ec] = std::from_chars(v.data(), v.data() + v.size(), n);
    if (ec != std::errc() || end != v.data() + v.size() || n < least) {
        std::fprintf(stderr, "tq350 sim: %s takes a number from %d: %s\n", option.c_str(), least, v.c_str());
        return std::nullopt;
    }
    return n;
}

// nullopt (after saying why) when the arguments are wrong.
std::optional<Options> parse(const std::vector<std::string>& args, sim::Terminal start) {
    Options o;
    o.terminal = std::move(start);
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string& a = args[i];
        if (i + 1 >= args.size()) {
            std::fprintf(stderr, "tq350 sim: unknown option or missing value: %s\n%s", a.c_str(),
                         kUsage);
            return std::nullopt;
        }
        const std::string& v = args[++i];
        if (a == "--image") {
            o.image = v;
        } else if (a == "--save") {
            o.save = v;
        } else if (a == "--transcript") {
            o.transcript = v;
        } else if (a == "--version") {
            o.terminal.version = v;
        } else if (a == "--baud" || a == "--terminals" || a == "--stay" || a == "--gap") {
            auto n = number(a, v, a == "--terminals" ? 1 : 0);
            if (!n) return std::nullopt;
            if (a == "--baud") o.host.baud = *n;
            if (a == "--terminals") o.terminals = *n;
            if (a == "--stay") o.times.stay = std::chrono::milliseconds(*n);
            if (a == "--gap") o.times.gap = std::chrono::milliseconds(*n);
        } else if (a == "--fault") {
            auto fault = sim::parseFault(v);
            if (!fault) {
                std::fprintf(stderr, "tq350 sim: not a fault: %s\n%s", v.c_str(), kUsage);
                return std::nullopt;
            }
            o.terminal.addFault(*fault);
        } else {
            std::fprintf(stderr, "tq350 sim: unknown option: %s\n%s", a.c_str(), kUsage);
            return std::nullopt;
        }
    }
    return o;
}

std::unique_ptr<sim::PtyHost> makeHost(Options& o) {
    if (o.terminals == 1) return std::make_unique<sim::PtyHost>(std::move(o.terminal), o.host);
    std::vector<sim::Terminal> lineup;
    for (int k = 1; k <= o.terminals; ++k) {
        lineup.push_back(o.terminal);
        lineup.back().version += " #" + std::to_string(k);
    }
    return std::make_unique<sim::PtyHost>(std::move(lineup), o.times, o.host);
}

}  // namespace

int serveSimulator(const std::vector<std::string>& args, sim::Terminal start) {
    for (const std::string& a : args)
        if (a == "--help" || a == "-h") {
            std::fputs(kUsage, stdout);
            return 0;
        }
    auto options = parse(args, std::move(start));
    if (!options) return 2;
    std::string error;
    if (options->image && !options->terminal.memory.load(*options->image, error)) {
        std::fprintf(stderr, "tq350 sim: %s\n", error.c_str());
        return 1;
    }

    StopSignals signals;
    try {
        auto host = makeHost(*options);
        std::printf("%s\n", host->path().c_str());
        std::fflush(stdout);
        while (!signals.wait(200)) {
            if (host->hungUp()) {
                std::fprintf(stderr, "tq350 sim: line hung up (disconnect fault)\n");
                break;
            }
        }
        int code = 0;
        if (options->save) {
            host->withTerminal([&](sim::Terminal& t) {
                if (!t.memory.save(*options->save, error)) {
                    std::fprintf(stderr, "tq350 sim: %s\n", error.c_str());
                    code = 1;
                }
            });
        }
        if (options->transcript) {
            auto bytes = host->transcript();
            std::ofstream out(*options->transcript, std::ios::binary | std::ios::trunc);
            out.write(reinterpret_cast<const char*>(bytes.data()),
                      static_cast<std::streamsize>(bytes.size()));
            if (!out) {
                std::fprintf(stderr, "tq350 sim: cannot write %s\n", options->transcript->c_str());
                code = 1;
            }
        }
        return code;
    } catch (const std::runtime_error& e) {
        std::fprintf(stderr, "tq350 sim: %s\n", e.what());
        return 1;
    }
}

}  // namespace tq::cli
