#pragma once
// `tq350 --demo`: a simulated terminal in daily use behind COM3, so every button can be tried
// without a radio. The window says that it is talking to a simulation.
#include <memory>

#include "sim/pty_host.h"

namespace tq::app {

class MainWindow;

class DemoTerminal {
public:
    // The demonstration terminal, or nullptr after saying on stderr why none could be made
    // (no pseudo-terminals here, as in a bare chroot).
    static std::unique_ptr<DemoTerminal> start();

    // Starts the simulated terminal and points COM3 at it; throws std::runtime_error when no
    // pseudo-terminal can be made.
    DemoTerminal();
    ~DemoTerminal();
    DemoTerminal(const DemoTerminal&) = delete;
    DemoTerminal& operator=(const DemoTerminal&) = delete;

    // Caption and status bar say that COM3 is a simulation.
    void mark(MainWindow& window) const;

private:
    sim::PtyHost host_;
};

}  // namespace tq::app
