// tq350 fleet FILE.ini LIST.csv [--poll MS] [--verify] [--com NAME]: one parameter file into
// terminal after terminal, each with its own row of LIST, connected one after another on one
// port; --verify reads each write back.
// Each result goes to stdout and to a log beside LIST; Ctrl-C stops between terminals.
#include <cstdio>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <optional>

#include "cli/commands.h"
#include "cli/exit_codes.h"
#include "cli/fleet_list.h"
#include "cli/terminal_session.h"
#include "lang/shown_text.h"
#include "paramfile/file_bytes.h"
#include "paramfile/param_file_ops.h"
#include "shell/stop_signals.h"
#include "text/csv.h"

namespace tq::cli {
namespace {

constexpr const char* kUsage = "fleet FILE.ini LIST.csv [--poll MS] [--verify] [--com NAME]";

struct FleetArgs {
    std::string port = kDefaultPort;
    std::string file, list;
    std::chrono::milliseconds poll{500};
    bool verify = false;
};

std::optional<FleetArgs> parse(std::vector<std::string> args) {
    FleetArgs f;
    if (!takeComOption(args, f.port)) return std::nullopt;
    std::vector<std::string> names;
    for (std::size_t i = 0; i < args.size(); ++i) {
        if (args[i] == "--poll" && i + 1 < args.size()) {
            const std::string& v = args[++i];
            if (v.empty() || v.find_first_not_of("0123456789") != std::string::npos || v.size() > 6) return std::nullopt;
            f.poll = std::chrono::milliseconds(std::stol(v));
        } else if (args[i] == "--verify") {
            f.verify = true;
        } else if (args[i].empty() || args[i][0] == '-') {
            return std::nullopt;
        } else {
            names.push_back(args[i]);
        }
    }
    if (names.size() != 2) return std::nullopt;
    f.file = names[0];
    f.list = names[1];
    return f;
}

// LIST.csv -> LIST.log.csv, in the same folder.
std::string logPathFor(const std::string& list) {
    const std::filesystem::path p(list);
    return (p.parent_path() / (p.stem().string() + ".log.csv")).string();
}

std::string timeNow() {
    const std::time_t t = std::time(nullptr);
    std::tm local{};
    localtime_r(&t, &local);
    char text[32];
    std::strftime(text, sizeof text, "%Y-%m-%d %H:%M:%S", &local);
    return text;
}

void say(const std::string& line) {
    std::fwrite(line.data(), 1, line.size(), stdout);
    std::fflush(stdout);
}

}  // namespace

bool fleetArguments(const std::vector<std::string>& args) { return parse(args).has_value(); }

int fleetCommand(const std::vector<std::string>& args) {
    const auto parsed = parse(args);
    if (!parsed) return usage(kUsage);
    const std::string& port = parsed->port;

    TerminalSession session(port);
    FleetJob job;
    job.port = port;
    job.poll = parsed->poll;
    job.verify = parsed->verify;
    const auto file = loadFileBytes(parsed->file, session.shell);
    if (!file) return kExitFailed;
    job.file = IniDocument(*file);

    const auto list = readFileBytes(parsed->list);
    if (!list) {
        std::fprintf(stderr, "tq350: cannot read %s\n", parsed->list.c_str());
        return kExitFailed;
    }
    std::vector<std::string> refused;
    job.rows = fleetRows(*list, refused);
    for (const std::string& r : refused)
        std::fprintf(stderr, "tq350: %s: %s\n", parsed->list.c_str(), shownText(r).c_str());
    if (!refused.empty()) return kExitUsage;

    const std::string logPath = logPathFor(parsed->list);
    const bool newLog = !isExistingFile(logPath) || std::filesystem::file_size(logPath) == 0;
    std::ofstream log(logPath, std::ios::binary | std::ios::app);
    if (newLog) log << csvLine({"row", "time", "result", "version"});
    if (!log.flush()) {
        std::fprintf(stderr, "tq350: cannot write %s\n", logPath.c_str());
        return kExitFailed;
    }

    StopSignals signals;  // Ctrl-C waits for the end of the terminal being written
    bool stop = false;
    FleetHooks hooks;
    hooks.terminal = session.hooks;  // each terminal's sector 0 kept before its write
    hooks.stopAsked = [&](std::chrono::milliseconds wait) {
        if (!stop) stop = signals.wait(static_cast<long>(wait.count()));
        return stop;
    };
    hooks.waitingForTerminal = [](int row) { say(shownText("第" + std::to_string(row) + "行: 请接上下一台终端") + "\n"); };
    hooks.finished = [&](const FleetResult& r) {
        say(shownText("第" + std::to_string(r.row) + "行: " + r.shown + " (" + r.version + ")") + "\n");
        log << csvLine({std::to_string(r.row), timeNow(), r.result, r.version}) << std::flush;
    };

    const FleetSummary summary = runFleet(job, session.link, hooks);
    say(shownText("已写入" + std::to_string(summary.written) + "台, 失败" + std::to_string(summary.failed) + "台" +
                  (summary.stopped ? ", 列表未完即已停止" : "")) +
        "\n");
    if (!log) std::fprintf(stderr, "tq350: cannot write %s\n", logPath.c_str());
    return summary.failed == 0 && !summary.stopped && log ? kExitOk : kExitFailed;
}

}  // namespace tq::cli
