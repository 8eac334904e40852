#pragma once
// What a fleet run shows and keeps while stations on several ports run at once: one line per
// event on stdout (prefixed with the port when there are several), the log CSV, and with a
// terminal on stderr one status line per port, kept at the bottom and redrawn in place. Every
// call may come from any station's thread.
#include <cstdio>
#include <mutex>
#include <ostream>
#include <string>
#include <vector>

#include "programming/fleet.h"

namespace tq::cli {

class FleetConsole {
public:
    // ports: the stations' ports in their order; log: the open log (appended to).
    FleetConsole(std::vector<std::string> ports, std::ostream& log);
    ~FleetConsole();
    FleetConsole(const FleetConsole&) = delete;
    FleetConsole& operator=(const FleetConsole&) = delete;

    // An event line of a port's station ("row 3: written (TQ350 V2.31)").
    void event(const std::string& port, const std::string& line);
    // A terminal's result: its event line and its line in the log.
    void finished(const std::string& port, const FleetResult& r);
    void state(const std::string& port, StationState s, const FleetRow* row);
    // A line for the whole run, after the status lines are gone.
    void summary(const std::string& line);
    // Whether every line of the log has been written.
    bool logWhole() const;

private:
    void eraseStatus();
    void drawStatus();
    std::size_t indexOf(const std::string& port) const;

    std::vector<std::string> ports_;
    std::vector<std::string> status_;  // one per port
    std::vector<int> rows_;            // the row each port wrote last
    std::ostream& log_;
    bool statusShown_;                 // status lines are drawn (stderr is a terminal)
    std::size_t drawn_ = 0;            // status lines on the screen now
    mutable std::mutex mutex_;
};

// The log's header and one line, as the fleet writes them.
std::string fleetLogHeader();
std::string fleetLogLine(const std::string& port, const FleetResult& r);

}  // namespace tq::cli
