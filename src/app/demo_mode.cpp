/*
 * While a DemoTerminal object lives, COM3 is redirected to the path of the simulated terminal it
 * hosts, and the destructor clears the override with an empty path. start() turns a construction
 * failure into nullptr and a line on stderr.
 */
#include "app/demo_mode.h"

#include <cstdio>
#include <stdexcept>

#include "app/main_window.h"
#include "app/qt_text.h"
#include "cli/demo_terminal.h"
#include "link/port_names.h"

namespace tq::app {
namespace {

constexpr const char* kDemoPort = "COM3";

}  // namespace

// The override is set only after host_ has been built. If host_ throws, COM3 is never redirected.
DemoTerminal::DemoTerminal() : host_(cli::demoTerminal()) { setPortOverride(kDemoPort, host_.path()); }

std::unique_ptr<DemoTerminal> DemoTerminal::start() {
    try {
        return std::make_unique<DemoTerminal>();
    } catch (const std::runtime_error& e) {
        std::fprintf(stderr, "tq350: no simulated terminal: %s\n", e.what());
        return nullptr;
    }
}

DemoTerminal::~DemoTerminal() { setPortOverride(kDemoPort, ""); }

void DemoTerminal::mark(MainWindow& window) const {
    window.setCaptionNote(ui(" - 演示: COM3 为模拟终端"));
    window.setStatus(1, ui("COM3: 模拟终端 (演示)"));
}

}  // namespace tq::app
