#pragma once
// Where the system's device information lives: sysfs, the device nodes and the process table.
// Tests point these at a fake tree in a temporary folder, never at the machine's own devices.
#include <string>

namespace tq {

struct SystemRoots {
    std::string sys = "/sys";
    std::string dev = "/dev";
    std::string proc = "/proc";
};

// The roots every device look-up of this run uses; the real ones unless set.
const SystemRoots& systemRoots();
void setSystemRoots(SystemRoots roots);

}  // namespace tq
