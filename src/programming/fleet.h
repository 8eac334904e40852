#pragma once
// Programming a fleet of terminals from one parameter file, one after another on one port: for
// each row of values, wait until a terminal answers, write the file with the row's values,
// report, and before the next row wait until that terminal has gone.
#include <chrono>
#include <functional>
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

struct FleetHooks {
    // Waits this long (zero: only looks); true when the person has asked to stop. Only asked
    // between terminals: a write, once started, runs to its end.
    std::function<bool(std::chrono::milliseconds)> stopAsked;
    // No terminal answered when a row came up: ask for one (once a row).
    std::function<void(int row)> waitingForTerminal;
    std::function<void(const FleetResult&)> finished;
    // Each terminal's write runs with these (the backup of its sector 0).
    TerminalHooks terminal;
};

struct FleetJob {
    IniDocument file;  // loaded for each row as the write loads it (test page locked)
    std::vector<FleetRow> rows;
    std::string port;
    std::chrono::milliseconds poll{500};  // how often to ask whether a terminal is there
    bool verify = false;                  // read each write back; a difference fails the row
};

struct FleetSummary {
    int written = 0;
    int failed = 0;
    bool stopped = false;  // the person stopped the run before its last row
};

FleetSummary runFleet(const FleetJob& job, SerialLink& link, const FleetHooks& hooks);

}  // namespace tq
