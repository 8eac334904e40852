#pragma once
// Programming a fleet of terminals from one parameter file. A station serves one port: it waits
// until a terminal answers, takes the next row of values not yet taken, writes the file with
// that row's values, reports, and before the next row waits until that terminal has gone.
// Stations on several ports share one FleetRows, so each row goes to one terminal only.
#include <chrono>
#include <cstddef>
#include <functional>
#include <mutex>
#include <string>
#include <vector>

#include "paramfile/ini_document.h"
#include "programming/setting_input.h"
#include "programming/terminal_context.h"

namespace tq {

struct FleetRow {
    int row = 0;  // the list's row as a spreadsheet numbers it (the header is row 1)
    std::vector<Assignment> settings;
};

struct FleetResult {
    int row = 0;
    bool ok = false;
    std::string result;   // for the log: "written", "verified", or "failed: " and the job's message
    std::string shown;    // for the person: "已写入", "已校验", or "失败: " and the job's message
    std::string version;  // the terminal's version line
};

// The rows of a run, handed out one at a time in their order, each once. Stations on threads of
// their own may share it.
class FleetRows {
public:
    explicit FleetRows(std::vector<FleetRow> rows) : rows_(std::move(rows)) {}

    // The next row, now taken for good; nullptr when every row has been taken.
    const FleetRow* take();
    // The row take would give now (another station may take it first), or nullptr.
    const FleetRow* next() const;
    std::size_t left() const;

private:
    const std::vector<FleetRow> rows_;
    mutable std::mutex mutex_;
    std::size_t taken_ = 0;
};

// What a station is doing, for a status line.
enum class StationState { Waiting, Writing, Leaving, Done };

struct FleetHooks {
    // Waits this long (zero: only looks); true when the person has asked to stop. Only asked
    // between terminals: a write, once started, runs to its end.
    std::function<bool(std::chrono::milliseconds)> stopAsked;
    // No terminal answered when the station looked: ask for one (once a wait). row: the row that
    // comes next as things stand.
    std::function<void(int row)> waitingForTerminal;
    std::function<void(const FleetResult&)> finished;
    // Optional: each change of what the station does (row: the one written or leaving).
    std::function<void(StationState, const FleetRow* row)> state;
    // Each terminal's write runs with these (the backup of its sector 0).
    TerminalHooks terminal;
};

struct FleetJob {
    IniDocument file;  // loaded for each row as the write loads it (test page locked)
    std::chrono::milliseconds poll{500};  // how often to ask whether a terminal is there
    bool verify = false;                  // read each write back; a difference fails the row
};

struct FleetSummary {
    int written = 0;
    int failed = 0;
    bool stopped = false;  // the person stopped the run while rows were left
};

// One station on port until no row is left or the person stops; its own terminals' count.
FleetSummary runStation(const FleetJob& job, const std::string& port, FleetRows& rows, SerialLink& link,
                        const FleetHooks& hooks);

}  // namespace tq
