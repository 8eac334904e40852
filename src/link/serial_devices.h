#pragma once
// The serial devices of this machine as sysfs and /dev describe them: what a person needs to
// pick the right one and to see why it would not open.
#include <string>
#include <vector>

#include "link/system_roots.h"

namespace tq {

struct ProcessInfo {
    int pid = 0;
    std::string name;  // the process's command name
};

struct SerialDevice {
    std::string name;               // ttyUSB0
    std::string path;               // /dev/ttyUSB0
    std::vector<std::string> byId;  // /dev/serial/by-id/... links to it, sorted
    std::string driver;             // ftdi_sio, cdc_acm, serial, ...
    std::string description;        // USB maker, product, id and serial number; empty otherwise
    bool accessible = false;        // this user may open it for reading and writing
    std::string group;              // the group whose members may (deviceGroup)
    std::vector<ProcessInfo> holders;  // processes that have it open (those this user may see)

    // The name that survives re-plugging: the first by-id link, else the device itself.
    const std::string& stablePath() const { return byId.empty() ? path : byId.front(); }
};

// Every tty with hardware behind it (the serial-core placeholders of type 0, which have no UART,
// are left out) whose node exists, sorted by path. The driver is that of the hardware, not of
// the serial core's own port device.
std::vector<SerialDevice> listSerialDevices(const SystemRoots& roots = systemRoots());

// The group to join to use the device: the group of its file, or dialout (which serial ports
// belong to on Debian and Ubuntu) where that is root's or the file cannot be looked at.
std::string deviceGroup(const std::string& device);

// "ModemManager (pid 812), brltty (pid 640)".
std::string describeProcesses(const std::vector<ProcessInfo>& processes);

// Processes with `device` open; a link (by-id) is followed first.
std::vector<ProcessInfo> processesHolding(const std::string& device,
                                          const SystemRoots& roots = systemRoots());

// The by-id link of a device where there is one, else the device as given.
std::string stableDevicePath(const std::string& device, const SystemRoots& roots = systemRoots());

// The CBComm names whose device, by the port rule, is this device.
std::vector<std::string> comNamesOpening(const SerialDevice& device);

}  // namespace tq
