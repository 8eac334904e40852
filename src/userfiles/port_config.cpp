/*
 * Stores remembered port mappings under [ports] in the user config and hands them to the port rule
 * through setRememberedPorts, both at load and after each change.
 */
#include "userfiles/port_config.h"

#include <map>

#include "link/port_names.h"
#include "link/serial_devices.h"
#include "userfiles/user_config.h"

namespace tq {
namespace {

constexpr std::string_view kSection = "ports";

void apply(const IniDocument& config) {
    std::map<std::string, std::string> ports;
    // Only the names comPortName yields before its first empty one are read; any other key in the
    // section is ignored.
    for (int i = 0; !comPortName(i).empty(); ++i)
        if (auto device = config.value(kSection, comPortName(i))) ports[comPortName(i)] = *device;
    setRememberedPorts(std::move(ports));
}

}  // namespace

std::string portConfigPath() { return userConfigPath(); }

void loadRememberedPorts() { apply(readUserConfig()); }

bool isRememberablePort(std::string_view name) {
    for (int i = 0; !comPortName(i).empty(); ++i)
        if (name == comPortName(i)) return true;
    return false;
}

std::optional<std::string> rememberPort(std::string_view name, const std::string& device) {
    // An empty device is stored as an empty value without calling stableDevicePath.
    const std::string stored = device.empty() ? std::string() : stableDevicePath(device);
    IniDocument config;
    if (!setUserConfigValue(kSection, name, stored, &config)) return std::nullopt;
    // Loads the rule from config as setUserConfigValue left it, without reading the file again;
    // the rule changes only after the write succeeded.
    apply(config);
    return stored;
}

}  // namespace tq
