// Any file as a font library, sent to the simulated terminal's loader, which checks the
// handshake, every frame's sequence byte and length, and the end frame. The download succeeds
// and the terminal holds exactly the file.
#include <cstdint>

#include "sim/terminal.h"
#include "support/job_bench.h"
#include "support/scratch_files.h"
#include "update/download.h"

using namespace tq;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view library(reinterpret_cast<const char*>(data), size);
    sim::Terminal terminal;
    fuzz::JobBench bench(fuzz::memoryOpener([&terminal] { return std::make_unique<fuzz::SimulatorPort>(terminal); }));
    fuzz::JobBench::model().resetToDefaults();
    bench.shell.files.push_back(fuzz::ScratchFiles::instance().write("HZK16.bin", library));
    auto ctx = bench.context();

    const bool sent = downloadClicked(ctx, "B_DHZK");
    fuzz::require(sent && bench.shell.messages().empty(), "the library goes through");
    fuzz::require(!terminal.received.empty() && terminal.received.back().what == "font" &&
                      terminal.received.back().complete && terminal.received.back().fault.empty(),
                  "every frame is as the loader expects");
    fuzz::require(terminal.received.back().bytes == library, "the terminal holds the file");
    fuzz::require(!bench.link.isOpen() && !bench.shell.progressVisible && bench.shell.percent == 0,
                  "port and notice closed, bar at 0");
    return 0;
}
