// tq350 ports [NAME=DEVICE]...: the serial devices of this machine and the COM names that open
// them; with assignments, remembers them (an empty DEVICE forgets the name).
#include <algorithm>
#include <cstdio>
#include <filesystem>

#include "cli/commands.h"
#include "cli/exit_codes.h"
#include "link/port_names.h"
#include "link/serial_devices.h"
#include "userfiles/port_config.h"

namespace tq::cli {
namespace {

// Prints the devices with the COM names that open them and the source of each mapping, then the
// mapped names no device showed, then the config path.
void list() {
    const auto devices = listSerialDevices();
    std::vector<std::string> shown;
    if (devices.empty()) std::printf("no serial devices found\n");
    for (const SerialDevice& d : devices) {
        std::string names;
        for (const std::string& name : comNamesOpening(d)) {
            names += "  " + name + " (" + describeSource(name, choosePort(name).source) + ")";
            // Recorded so that the second loop does not print these names again.
            shown.push_back(name);
        }
        std::printf("%s%s\n", d.path.c_str(), names.c_str());
        for (const std::string& link : d.byId) std::printf("    by-id    %s\n", link.c_str());
        if (!d.driver.empty()) std::printf("    driver   %s\n", d.driver.c_str());
        if (!d.description.empty()) std::printf("    usb      %s\n", d.description.c_str());
        if (d.accessible) std::printf("    access   yes\n");
        else std::printf("    access   no (join the %s group, then log in again)\n", d.group.c_str());
        if (!d.holders.empty()) std::printf("    held by  %s\n", describeProcesses(d.holders).c_str());
    }
    // Names pointed somewhere on purpose that no device above shows (a missing adapter, a pty).
    for (int i = 0; !comPortName(i).empty(); ++i) {
        const std::string name = comPortName(i);
        const PortChoice choice = choosePort(name);
        // Default mappings are left out, and so are names already listed under a device.
        if (choice.source == PortSource::Default || std::find(shown.begin(), shown.end(), name) != shown.end()) continue;
        // The error_code overload keeps exists from throwing on a path it cannot inspect; such a
        // failure is reported as not present.
        std::error_code ec;
        std::printf("%s -> %s (%s)%s\n", name.c_str(), choice.device.c_str(), describeSource(name, choice.source).c_str(),
                    std::filesystem::exists(choice.device, ec) ? "" : ": not present");
    }
    std::printf("remembered in %s\n", portConfigPath().c_str());
}

// Every argument "COMn=DEVICE" (DEVICE may be empty).
bool assignments(const std::vector<std::string>& args) {
    return std::all_of(args.begin(), args.end(), [](const std::string& a) {
        const auto eq = a.find('=');
        // No operands at all passes, which selects the listing; any operand without '=', or with a
        // name that cannot be remembered, refuses the whole command.
        return eq != std::string::npos && isRememberablePort(a.substr(0, eq));
    });
}

int remember(const std::vector<std::string>& assignments) {
    for (const std::string& a : assignments) {
        const auto eq = a.find('=');
        const std::string name = a.substr(0, eq);
        std::string device = a.substr(eq + 1);
        // A bare device name is placed under the device root: "ttyUSB0" becomes that root followed
        // by "/ttyUSB0".
        if (!device.empty() && device.find('/') == std::string::npos) device = systemRoots().dev + "/" + device;  // ttyUSB0
        std::error_code ec;
        // A device that is missing only draws a note; it is still remembered.
        if (!device.empty() && !std::filesystem::exists(device, ec))
            std::fprintf(stderr, "tq350: note: %s is not present now\n", device.c_str());
        const auto stored = rememberPort(name, device);
        // Stops at the first write failure; assignments earlier in the list stay stored.
        if (!stored) {
            std::fprintf(stderr, "tq350: cannot write %s\n", portConfigPath().c_str());
            return kExitFailed;
        }
        // An empty stored device means the name was removed from the remembered set.
        if (stored->empty())
            std::printf("%s forgotten\n", name.c_str());
        else
            std::printf("%s -> %s\n", name.c_str(), stored->c_str());
        // A source that compares below Remembered takes precedence over the stored mapping, so the
        // user is told which device the name will really open.
        if (const PortChoice now = choosePort(name); now.source < PortSource::Remembered)
            std::fprintf(stderr, "tq350: note: %s comes first for %s (-> %s)\n",
                         describeSource(name, now.source).c_str(), name.c_str(), now.device.c_str());
    }
    return kExitOk;
}

}  // namespace

bool portsArguments(const Arguments& args) { return assignments(args.operands); }

int portsCommand(const Arguments& args) {
    if (!portsArguments(args)) return args.usage();
    if (args.operands.empty()) {
        list();
        return kExitOk;
    }
    return remember(args.operands);
}

}  // namespace tq::cli
