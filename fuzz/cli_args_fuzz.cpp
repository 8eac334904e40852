// Any command line, its arguments separated by zero bytes, through the check every command
// makes of its arguments before it does anything. It answers 0 or 2, and it touches nothing:
// no file appears in the working folder (a private empty one), no port option takes effect,
// no serial trace starts.
#include <unistd.h>

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include "cli/cli.h"
#include "link/port_names.h"
#include "link/serial_trace.h"
#include "support/fuzz_input.h"
#include "support/scratch_files.h"

using namespace tq;

namespace {

// Where each of COM1 .. COM10 leads.
std::vector<std::string> portDevices() {
    std::vector<std::string> devices;
    for (int i = 0; !comPortName(i).empty(); ++i) devices.push_back(portDevice(comPortName(i)));
    return devices;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const bool inScratch = ::chdir(fuzz::ScratchFiles::instance().folder().c_str()) == 0;
    fuzz::require(inScratch, "a working folder of our own");
    static const std::vector<std::string> devices = portDevices();
    constexpr std::size_t kMostArguments = 64;

    std::vector<std::string> args;
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    for (std::size_t at = 0; at < text.size() && args.size() < kMostArguments;) {
        const std::size_t end = std::min(text.find('\0', at), text.size());
        args.emplace_back(text.substr(at, end - at));
        at = end + 1;
    }

    const int code = cli::checkArguments(args);
    fuzz::require(code == 0 || code == 2, "a check answers go-ahead or usage");
    fuzz::require(std::filesystem::is_empty("."), "no file was written");
    fuzz::require(portDevices() == devices, "no port option took effect");
    fuzz::require(serialTrace() == nullptr, "no trace started");
    return 0;
}
