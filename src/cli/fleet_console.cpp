/*
 * Shows a fleet run on the console. Events go to stdout, results go to the log stream as CSV, and,
 * when stderr is a terminal, one status line per port sits beneath them. Each event erases the
 * drawn status block, writes its line and redraws the block, all under one mutex, so event text
 * never mixes with the status lines. summary ends the status display for good.
 */
#include "cli/fleet_console.h"

#include <unistd.h>

#include <algorithm>
#include <ctime>

#include "lang/shown_text.h"
#include "text/csv.h"

namespace tq::cli {
namespace {

std::string timeNow() {
    const std::time_t t = std::time(nullptr);
    std::tm local{};
    // localtime_r fills a tm the caller owns, so station threads calling this at once never share
    // the static buffer that std::localtime uses.
    localtime_r(&t, &local);
    char text[32];
    std::strftime(text, sizeof text, "%Y-%m-%d %H:%M:%S", &local);
    return text;
}

// The Chinese original; the line shows it in the run's language.
std::string stateText(StationState s, int row) {
    const std::string n = std::to_string(row);
    switch (s) {
        case StationState::Waiting: return "等待终端";
        case StationState::Writing: return "正在写入第" + n + "行";
        case StationState::Leaving: return "第" + n + "行已完成; 等待终端断开";
        case StationState::Done: return "完成";
    }
    // Reached only for a value outside the four listed states, which leaves the status line empty.
    return {};
}

}  // namespace

std::string fleetLogHeader() { return csvLine({"row", "time", "result", "version", "port"}); }

std::string fleetLogLine(const std::string& port, const FleetResult& r) {
    return csvLine({std::to_string(r.row), timeNow(), r.result, r.version, port});
}

// ports_ is declared before status_ and rows_, so its size is already set when they are sized from
// it; every port starts as waiting, with row 0.
FleetConsole::FleetConsole(std::vector<std::string> ports, std::ostream& log)
    : ports_(std::move(ports)),
      status_(ports_.size(), shownText(stateText(StationState::Waiting, 0))),
      rows_(ports_.size()),
      log_(log),
      statusShown_(::isatty(STDERR_FILENO) != 0) {}

FleetConsole::~FleetConsole() {
    std::lock_guard lock(mutex_);
    eraseStatus();
}

std::size_t FleetConsole::indexOf(const std::string& port) const {
    return static_cast<std::size_t>(std::find(ports_.begin(), ports_.end(), port) - ports_.begin());
}

void FleetConsole::eraseStatus() {
    for (; drawn_ > 0; --drawn_) std::fputs("\x1b[1A\x1b[2K", stderr);  // up a line, and clear it
    std::fflush(stderr);
}

void FleetConsole::drawStatus() {
    if (!statusShown_) return;
    for (std::size_t i = 0; i < ports_.size(); ++i) std::fprintf(stderr, "%s: %s\n", ports_[i].c_str(), status_[i].c_str());
    std::fflush(stderr);
    drawn_ = ports_.size();
}

void FleetConsole::event(const std::string& port, const std::string& line) {
    std::lock_guard lock(mutex_);
    eraseStatus();
    // The port prefix appears only when two or more ports run.
    const std::string shown = (ports_.size() > 1 ? port + ": " : "") + line + "\n";
    std::fwrite(shown.data(), 1, shown.size(), stdout);
    std::fflush(stdout);
    drawStatus();
}

void FleetConsole::finished(const std::string& port, const FleetResult& r) {
    // event takes the mutex itself, so the log's lock is taken only after event returns;
    // std::mutex is not recursive.
    event(port, shownText("第" + std::to_string(r.row) + "行: " + r.shown + " (" + r.version + ")"));
    std::lock_guard lock(mutex_);
    log_ << fleetLogLine(port, r) << std::flush;
}

void FleetConsole::state(const std::string& port, StationState s, const FleetRow* row) {
    std::lock_guard lock(mutex_);
    const std::size_t i = indexOf(port);
    // An unknown port makes indexOf return the vector's size, and the call is ignored.
    if (i >= ports_.size()) return;
    // A null row keeps the last row number, so the Leaving text still names the row just written.
    if (row) rows_[i] = row->row;
    status_[i] = shownText(stateText(s, rows_[i]));
    if (!statusShown_) return;
    eraseStatus();
    drawStatus();
}

void FleetConsole::summary(const std::string& line) {
    std::lock_guard lock(mutex_);
    eraseStatus();
    // Cleared so later event and state calls stop redrawing; the line is written as given, with no
    // newline added.
    statusShown_ = false;
    std::fwrite(line.data(), 1, line.size(), stdout);
    std::fflush(stdout);
}

bool FleetConsole::logWhole() const {
    std::lock_guard lock(mutex_);
    return static_cast<bool>(log_);
}

}  // namespace tq::cli
