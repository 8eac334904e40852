/*
 * Resolves a CBComm port name to a device path. The per-run overrides and the remembered mappings
 * live in one mutex-guarded static that every function here shares. choosePort tries the sources
 * in priority order and reports which one answered. The lock is taken separately for the override
 * lookup and the remembered lookup, so the environment lookup runs unlocked. clearPortOverrides
 * empties only the overrides and leaves the remembered mappings in place.
 */
#include "link/port_names.h"

#include <charconv>
#include <cstdlib>
#include <map>
#include <mutex>

namespace tq {
namespace {

struct Overrides {
    std::mutex mutex;
    std::map<std::string, std::string, std::less<>> devices;
    std::map<std::string, std::string, std::less<>> remembered;
};

Overrides& overrides() {
    static Overrides o;
    return o;
}

}  // namespace

PortChoice choosePort(std::string_view comName) {
    {
        Overrides& o = overrides();
        std::lock_guard lock(o.mutex);
        if (auto it = o.devices.find(comName); it != o.devices.end()) return {it->second, PortSource::Option};
    }
    std::string variable = "TQ350_" + std::string(comName);
    if (const char* env = std::getenv(variable.c_str()); env && *env) return {env, PortSource::Environment};
    {
        Overrides& o = overrides();
        std::lock_guard lock(o.mutex);
        if (auto it = o.remembered.find(comName); it != o.remembered.end())
            return {it->second, PortSource::Remembered};
    }

    if (comName.starts_with("COM")) {
        std::string_view digits = comName.substr(3);
        unsigned n = 0;
        auto [end, ec] = std::from_chars(digits.data(), digits.data() + digits.size(), n);
        // Only a plain decimal n of 1 or more with no leading zero maps to ttyS, so COM3 gives
        // /dev/ttyS2. COM0, COM03 and COM3x fall through to /dev/COM0, /dev/COM03 and /dev/COM3x.
        if (ec == std::errc() && end == digits.data() + digits.size() && n >= 1 &&
            !digits.starts_with('0'))
            return {"/dev/ttyS" + std::to_string(n - 1)};
    }
    if (comName.starts_with('/')) return {std::string(comName)};
    return {"/dev/" + std::string(comName)};
}

std::string portDevice(std::string_view comName) { return choosePort(comName).device; }

void setPortOverride(std::string_view comName, std::string_view device) {
    Overrides& o = overrides();
    std::lock_guard lock(o.mutex);
    if (device.empty())
        o.devices.erase(std::string(comName));
    else
        o.devices.insert_or_assign(std::string(comName), std::string(device));
}

void clearPortOverrides() {
    Overrides& o = overrides();
    std::lock_guard lock(o.mutex);
    o.devices.clear();
}

bool parsePortOverride(std::string_view assignment) {
    auto eq = assignment.find('=');
    // Rejects a missing '=', an empty name and an empty device: "=x" and "COM3=" both return false
    // without touching the overrides.
    if (eq == std::string_view::npos || eq == 0 || eq + 1 == assignment.size()) return false;
    setPortOverride(assignment.substr(0, eq), assignment.substr(eq + 1));
    return true;
}

void setRememberedPorts(std::map<std::string, std::string> ports) {
    // Empty devices are dropped before the lock is taken, so they never shadow the default rule.
    std::erase_if(ports, [](const auto& p) { return p.second.empty(); });
    Overrides& o = overrides();
    std::lock_guard lock(o.mutex);
    o.remembered = {ports.begin(), ports.end()};
}

std::string describeSource(std::string_view comName, PortSource source) {
    switch (source) {
        case PortSource::Option: return "--port";
        case PortSource::Environment: return "TQ350_" + std::string(comName);
        case PortSource::Remembered: return "remembered";
        case PortSource::Default: break;
    }
    return "default";
}

std::string comPortName(int index) {
    // Indexes outside 0..9 give an empty name; index 2 gives COM3.
    if (index < 0 || index > 9) return {};
    return "COM" + std::to_string(index + 1);
}

}  // namespace tq
