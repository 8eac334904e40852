// `tq350 sim`: a simulated terminal on a pseudo-terminal, served until interrupted.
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

// A single terminal is moved into the host; with several, each is a copy of the options' terminal
// whose version gets " #k" appended, so three terminals answer with versions ending " #1", " #2"
// and " #3".
std::unique_ptr<sim::PtyHost> makeHost(SimulatorOptions& o) {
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
        // Transfers are gathered under the host's lock and told only after it is released, so
        // printing and file writes never hold up the serving thread.
        std::vector<sim::Received> over;
        host.withTerminals([&](std::vector<sim::Terminal>& terminals) {
            // A terminal first seen here starts with nothing reported.
            done_.resize(terminals.size());
            for (std::size_t k = 0; k < terminals.size(); ++k) {
                const std::vector<sim::Received>& received = terminals[k].received;
                for (std::size_t i = done_[k]; i < received.size(); ++i) {
                    const sim::Received& r = received[i];
                    // Only the newest entry can still be growing; while it is neither complete nor
                    // broken it waits for a later call, unless all asks for everything at the end.
                    if (!all && !r.complete && r.fault.empty() && i + 1 == received.size()) break;
                    over.push_back(r);
                    done_[k] = i + 1;
                }
            }
        });
        bool ok = true;
        // tell comes first so every transfer is told even after an earlier write failed.
        for (const sim::Received& r : over) ok = tell(r) && ok;
        return ok;
    }

private:
    bool tell(const sim::Received& r) {
        // The number counts every transfer told, from any terminal, complete or not, so saved
        // names can skip: an incomplete first transfer and a complete second give "dsp-2.bin".
        ++count_;
        std::string state = r.complete ? "complete" : "incomplete";
        if (!r.fault.empty()) state += ", broken at " + r.fault;
        std::string saved;
        bool ok = true;
        if (r.complete && folder_) {
            std::error_code ec;
            // A failure here is not reported on its own; it shows up as the write below failing.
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

}  // namespace

int serveSimulator(SimulatorOptions o) {
    std::string error;
    // The image is loaded into the options' terminal before makeHost copies it, so every terminal
    // of a lineup starts with the same memory.
    if (o.image && !o.terminal.memory.load(*o.image, error)) {
        std::fprintf(stderr, "tq350 sim: %s\n", error.c_str());
        return 1;
    }

    StopSignals signals;
    try {
        auto host = makeHost(o);
        ReceiptReporter receipts(o.received);
        // The path goes out and is flushed before serving so a script reading standard output can
        // open the device at once.
        std::printf("%s\n", host->path().c_str());
        std::fflush(stdout);
        int code = 0;
        // Every 200 ms, complete and broken transfers are told; a hang-up ends serving, since the
        // host has closed its side of the line.
        while (!signals.wait(200)) {
            if (!receipts.report(*host, false)) code = 1;
            if (host->hungUp()) {
                std::fprintf(stderr, "tq350 sim: line hung up (disconnect fault)\n");
                break;
            }
        }
        // The final report also tells a transfer still under way.
        if (!receipts.report(*host, true)) code = 1;
        if (o.save) {
            // Only the current terminal's memory is saved: of a lineup, the one on the line or the
            // last that was.
            host->withTerminal([&](sim::Terminal& t) {
                if (!t.memory.save(*o.save, error)) {
                    std::fprintf(stderr, "tq350 sim: %s\n", error.c_str());
                    code = 1;
                }
            });
        }
        if (o.transcript) {
            auto bytes = host->transcript();
            std::ofstream out(*o.transcript, std::ios::binary | std::ios::trunc);
            out.write(reinterpret_cast<const char*>(bytes.data()),
                      static_cast<std::streamsize>(bytes.size()));
            if (!out) {
                std::fprintf(stderr, "tq350 sim: cannot write %s\n", o.transcript->c_str());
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
