// `tq350 sim`: a simulated terminal on a pseudo-terminal, served until interrupted.
#include <algorithm>
#include <charconv>
#include <cstdio>
#include <filesystem>
#include <ctime>
#include <fstream>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "shell/stop_signals.h"
#include "sim/pty_host.h"
#include "sim/received_files.h"
#include "sim/sim_command.h"

namespace tq::cli {
namespace {

constexpr const char* kUsage =
    "usage: tq350 sim [--demo] [--image FILE] [--save FILE] [--version TEXT] [--baud N]\n"
    "                 [--fault CMD:KIND[=ARG][@TIMES]]... [--transcript FILE] [--received DIR]\n"
    "                 [--ber-every MS] [--link PATH] [--terminals N [--stay MS] [--gap MS]]\n"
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
    "                     DSP_UPDATE:silence, DSP_HEAD:refuse=258, DSP_CELL3:silence,\n"
    "                     D_HZK:wrong-ack, D_HZK_DIGIT:ack-on=10, D_FRAME5:disconnect=0,\n"
    "                     S_Mess_NUMBER:silence, S_Mess_TEXT:reply=e;\n"
    "                     kinds: silence wrong-ack long-line[=N] wrong-version[=TEXT]\n"
    "                     short=N ack-on=N disconnect=N delay=MS refuse=CODE reply=TEXT\n"
    "                     store-changed=N (W24C_DATA:store-changed=N keeps written sectors\n"
    "                     with byte N changed) garbage[=N] (line noise instead of the\n"
    "                     answer, top bits set); @TIMES limits the count\n"
    "  --transcript FILE  write every byte received to FILE on exit\n"
    "  --received DIR     write each DSP program, font library and picture received into\n"
    "                     DIR (pictures as bitmaps); without it they are only reported\n"
    "  --ber-every MS     period of the bit-error reports after \"BER1\" (default 200)\n"
    "  --link PATH        also reachable as PATH, a link to the pseudo-terminal made while it\n"
    "                     runs, as a USB adapter has its /dev/serial/by-id name\n"
    "  --terminals N      N terminals one after another, as at a bench: each leaves\n"
    "                     the line --stay MS after its first sector write (default\n"
    "                     1000), the next comes --gap MS later (default 300); their\n"
    "                     version lines end in #1, #2, ...\n"
    "  Point a port at it: TQ350_COM3=<path> tq350\n";

struct Options {
    std::optional<std::string> image, save, transcript, received;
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
        } else if (a == "--received") {
            o.received = v;
        } else if (a == "--link") {
            o.host.link = v;
        } else if (a == "--version") {
            o.terminal.version = v;
        } else if (a == "--baud" || a == "--ber-every" || a == "--terminals" || a == "--stay" || a == "--gap") {
            auto n = number(a, v, a == "--terminals" || a == "--ber-every" ? 1 : 0);
            if (!n) return std::nullopt;
            if (a == "--baud") o.host.baud = *n;
            if (a == "--ber-every") o.terminal.berEvery = std::chrono::milliseconds(*n);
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

// Tells of each transfer once it is over (complete, broken, or followed by another), and keeps
// the complete ones in the folder when one was given.
class ReceiptReporter {
public:
    explicit ReceiptReporter(std::optional<std::string> folder) : folder_(std::move(folder)) {}

    // False when a file could not be written.
    bool report(sim::PtyHost& host, bool all) {
        std::vector<sim::Received> over;
        host.withTerminals([&](std::vector<sim::Terminal>& terminals) {
            done_.resize(terminals.size());
            for (std::size_t k = 0; k < terminals.size(); ++k) {
                const std::vector<sim::Received>& received = terminals[k].received;
                for (std::size_t i = done_[k]; i < received.size(); ++i) {
                    const sim::Received& r = received[i];
                    if (!all && !r.complete && r.fault.empty() && i + 1 == received.size()) break;
                    over.push_back(r);
                    done_[k] = i + 1;
                }
            }
        });
        bool ok = true;
        for (const sim::Received& r : over) ok = tell(r) && ok;
        return ok;
    }

private:
    bool tell(const sim::Received& r) {
        ++count_;
        std::string state = r.complete ? "complete" : "incomplete";
        if (!r.fault.empty()) state += ", broken at " + r.fault;
        std::string saved;
        bool ok = true;
        if (r.complete && folder_) {
            std::error_code ec;
            std::filesystem::create_directories(*folder_, ec);
            const std::string path = *folder_ + "/" + sim::receivedFileName(r, count_);
            const std::string bytes = sim::receivedFileBytes(r);
            std::ofstream out(path, std::ios::binary | std::ios::trunc);
            out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
            ok = static_cast<bool>(out);
            saved = ok ? " -> " + path : " (cannot write " + path + ")";
        }
        std::fprintf(stderr, "tq350 sim: received %s, %zu bytes, %s%s\n", r.what.c_str(), r.bytes.size(),
                     state.c_str(), saved.c_str());
        return ok;
    }

    std::optional<std::string> folder_;
    std::vector<std::size_t> done_;  // reported so far, a count per terminal
    int count_ = 0;
};

bool asksForHelp(const std::vector<std::string>& args) {
    return std::find_if(args.begin(), args.end(), [](const std::string& a) { return a == "--help" || a == "-h"; }) !=
           args.end();
}

}  // namespace

bool simulatorArguments(const std::vector<std::string>& args) {
    return asksForHelp(args) || parse(args, sim::Terminal{}).has_value();
}

int serveSimulator(const std::vector<std::string>& args, sim::Terminal start) {
    if (asksForHelp(args)) {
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
        ReceiptReporter receipts(options->received);
        std::printf("%s\n", host->path().c_str());
        std::fflush(stdout);
        int code = 0;
        while (!signals.wait(200)) {
            if (!receipts.report(*host, false)) code = 1;
            if (host->hungUp()) {
                std::fprintf(stderr, "tq350 sim: line hung up (disconnect fault)\n");
                break;
            }
        }
        if (!receipts.report(*host, true)) code = 1;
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
