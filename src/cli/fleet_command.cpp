// tq350 fleet FILE.ini LIST.csv [--poll MS] [--verify] [--com NAME]...: one parameter file into
// terminal after terminal, each with its own row of LIST. Each port named (COM3 unless one is)
// has a station of its own, on a thread of its own: it waits for a terminal, takes the next
// row, writes it (--verify reads it back) and waits for the next terminal. Each result goes to
// stdout and to a log beside LIST; Ctrl-C lets the running writes end, then stops.
#include <chrono>
#include <condition_variable>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <mutex>
#include <optional>
#include <thread>

#include "cli/commands.h"
#include "cli/exit_codes.h"
#include "cli/fleet_console.h"
#include "cli/fleet_list.h"
#include "cli/terminal_session.h"
#include "lang/shown_text.h"
#include "link/port_names.h"
#include "paramfile/file_bytes.h"
#include "paramfile/param_file_ops.h"
#include "shell/stop_signals.h"
#include "userfiles/raw_backup.h"

namespace tq::cli {
namespace {

using std::chrono::milliseconds;

struct FleetArgs {
    std::vector<std::string> ports;
    std::string file, list;
    milliseconds poll{500};
    bool verify = false;
};

// Two names that open the same device would make two stations fight over one line.
bool samePortTwice(const std::vector<std::string>& ports) {
    for (std::size_t i = 0; i < ports.size(); ++i)
        for (std::size_t j = 0; j < i; ++j)
            if (portDevice(ports[i]) == portDevice(ports[j])) {
                std::fprintf(stderr, "tq350: --com %s and --com %s open the same device\n", ports[j].c_str(),
                             ports[i].c_str());
                return true;
            }
    return false;
}

// nullopt when the arguments are wrong, after saying why.
std::optional<FleetArgs> parse(const Arguments& args) {
    if (!hasOperands(args, 2)) return args.refuse();
    FleetArgs f;
    f.file = args.operands[0];
    f.list = args.operands[1];
    f.verify = args.given("--verify");
    f.ports = args.values("--com");
    if (f.ports.empty()) f.ports.push_back(kDefaultPort);
    if (const auto poll = args.value("--poll")) {
        if (poll->find_first_not_of("0123456789") != std::string::npos || poll->size() > 6) return args.refuse();
        f.poll = milliseconds(std::stol(*poll));
    }
    if (samePortTwice(f.ports)) return std::nullopt;
    return f;
}

// LIST.csv -> LIST.log.csv, in the same folder.
std::string logPathFor(const std::string& list) {
    const std::filesystem::path p(list);
    return (p.parent_path() / (p.stem().string() + ".log.csv")).string();
}

// The person's request to stop, as the stations wait for it between terminals.
class StopRequest {
public:
    void ask() {
        std::lock_guard lock(mutex_);
        asked_ = true;
        changed_.notify_all();
    }
    // True when asked, before now or within wait.
    bool wait(milliseconds wait) {
        std::unique_lock lock(mutex_);
        changed_.wait_for(lock, wait, [this] { return asked_; });
        return asked_;
    }

private:
    std::mutex mutex_;
    std::condition_variable changed_;
    bool asked_ = false;
};

// The backups each write keeps, one at a time: two terminals written in the same second with
// the same user number must not be kept under one name.
TerminalHooks backupsOneAtATime() {
    static std::mutex one;
    TerminalHooks kept;
    keepBackups(kept);
    TerminalHooks hooks;
    hooks.memoryRead = [kept](const TerminalMemory& m) {
        std::lock_guard lock(one);
        kept.memoryRead(m);
    };
    hooks.sector0BeforeWrite = [kept](const ParamImage& s) {
        std::lock_guard lock(one);
        kept.sector0BeforeWrite(s);
    };
    return hooks;
}

// The run's stations, one thread each, until every one has ended.
class Stations {
public:
    Stations(const FleetJob& job, FleetRows& rows, FleetConsole& console, StopRequest& stop)
        : job_(job), rows_(rows), console_(console), stop_(stop) {}

    void start(const std::vector<std::string>& ports) {
        running_ = ports.size();
        several_ = ports.size() > 1;
        for (const std::string& port : ports) threads_.emplace_back([this, port] { run(port); });
    }

    // Waits until every station has ended, turning Ctrl-C into a request to stop meanwhile.
    FleetSummary join(StopSignals& signals) {
        {
            std::unique_lock lock(mutex_);
            while (running_ > 0) {
                if (signals.wait(0)) stop_.ask();
                ended_.wait_for(lock, milliseconds(50), [this] { return running_ == 0; });
            }
        }
        for (std::thread& t : threads_) t.join();
        return summary_;
    }

private:
    void run(const std::string& port) {
        SerialLink link;
        FleetHooks hooks;
        hooks.terminal = backupsOneAtATime();
        hooks.stopAsked = [this](milliseconds wait) { return stop_.wait(wait); };
        hooks.waitingForTerminal = [this, &port](int row) {
            console_.event(port, shownText(several_ ? std::string("请接上下一台终端")
                                                    : "第" + std::to_string(row) + "行: 请接上下一台终端"));
        };
        hooks.finished = [this, &port](const FleetResult& r) { console_.finished(port, r); };
        hooks.state = [this, &port](StationState s, const FleetRow* row) { console_.state(port, s, row); };
        const FleetSummary s = runStation(job_, port, rows_, link, hooks);

        std::lock_guard lock(mutex_);
        summary_.written += s.written;
        summary_.failed += s.failed;
        summary_.stopped = summary_.stopped || s.stopped;
        if (--running_ == 0) ended_.notify_all();
    }

    const FleetJob& job_;
    FleetRows& rows_;
    FleetConsole& console_;
    StopRequest& stop_;
    std::vector<std::thread> threads_;
    std::mutex mutex_;
    std::condition_variable ended_;
    std::size_t running_ = 0;
    bool several_ = false;  // the event lines name the port
    FleetSummary summary_;
};

}  // namespace

bool fleetArguments(const Arguments& args) { return parse(args).has_value(); }

int fleetCommand(const Arguments& args) {
    const auto parsed = parse(args);
    if (!parsed) return kExitUsage;

    FleetJob job;
    job.poll = parsed->poll;
    job.verify = parsed->verify;
    ConsoleShell shell;
    const auto file = loadFileBytes(parsed->file, shell);
    if (!file) return kExitFailed;
    job.file = IniDocument(*file);

    const auto list = readFileBytes(parsed->list);
    if (!list) {
        std::fprintf(stderr, "tq350: cannot read %s\n", parsed->list.c_str());
        return kExitFailed;
    }
    std::vector<std::string> refused;
    FleetRows rows(fleetRows(*list, refused));
    for (const std::string& r : refused)
        std::fprintf(stderr, "tq350: %s: %s\n", parsed->list.c_str(), shownText(r).c_str());
    if (!refused.empty()) return kExitUsage;

    const std::string logPath = logPathFor(parsed->list);
    const bool newLog = !isExistingFile(logPath) || std::filesystem::file_size(logPath) == 0;
    std::ofstream log(logPath, std::ios::binary | std::ios::app);
    if (newLog) log << fleetLogHeader();
    if (!log.flush()) {
        std::fprintf(stderr, "tq350: cannot write %s\n", logPath.c_str());
        return kExitFailed;
    }

    StopSignals signals;  // before the stations start, so that their threads leave Ctrl-C to it
    StopRequest stop;
    FleetConsole console(parsed->ports, log);
    Stations stations(job, rows, console, stop);
    stations.start(parsed->ports);
    const FleetSummary summary = stations.join(signals);

    console.summary(shownText("已写入" + std::to_string(summary.written) + "台, 失败" + std::to_string(summary.failed) +
                              "台" + (summary.stopped ? ", 列表未完即已停止" : "")) +
                    "\n");
    const bool logged = console.logWhole();
    if (!logged) std::fprintf(stderr, "tq350: cannot write %s\n", logPath.c_str());
    return summary.failed == 0 && !summary.stopped && logged ? kExitOk : kExitFailed;
}

}  // namespace tq::cli
