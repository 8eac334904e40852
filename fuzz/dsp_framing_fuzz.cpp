// Any file as a DSP program, sent to the simulated terminal's loader, which checks every frame
// (marker, size, cell count, numbers, lengths, zero fill). The transfer succeeds and the
// terminal holds exactly the file.
#include <cstdint>

#include "sim/terminal.h"
#include "support/job_bench.h"
#include "support/scratch_files.h"
#include "update/dsp_update.h"

using namespace tq;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view program(reinterpret_cast<const char*>(data), size);
    sim::Terminal terminal;
    fuzz::JobBench bench(fuzz::memoryOpener([&terminal] { return std::make_unique<fuzz::SimulatorPort>(terminal); }));
    fuzz::JobBench::model().resetToDefaults();
    auto ctx = bench.context();

    const bool sent = UpdateDspProg(ctx, fuzz::ScratchFiles::instance().write("DSP.bin", program));
    fuzz::require(sent && bench.shell.messages().empty(), "the program goes through");
    fuzz::require(terminal.received.size() == 1 && terminal.received[0].complete && terminal.received[0].fault.empty(),
                  "every frame is as the loader expects");
    fuzz::require(terminal.received[0].bytes == program, "the terminal holds the file");
    fuzz::require(!bench.link.isOpen() && !bench.shell.progressVisible && bench.shell.percent == 0,
                  "port and notice closed, bar at 0");
    return 0;
}
