#include "userfiles/port_config.h"

#include <filesystem>
#include <map>

#include "link/port_names.h"
#include "link/serial_devices.h"
#include "paramfile/file_bytes.h"
#include "paramfile/ini_document.h"
#include "paramfile/param_file_ops.h"
#include "userfiles/user_folders.h"

namespace tq {
namespace {

constexpr std::string_view kSection = "ports";

// The configuration is a few lines; anything as large as a parameter file may be is not it.
FileContents readConfigFile() { return readFile(portConfigPath(), kLargestParamFile); }

IniDocument readConfig() { return IniDocument(readConfigFile().bytes); }

void apply(const IniDocument& config) {
    std::map<std::string, std::string> ports;
    for (int i = 0; !comPortName(i).empty(); ++i)
        if (auto device = config.value(kSection, comPortName(i))) ports[comPortName(i)] = *device;
    setRememberedPorts(std::move(ports));
}

}  // namespace

std::string portConfigPath() { return configFolder() + "/tq350.ini"; }

void loadRememberedPorts() { apply(readConfig()); }

bool isRememberablePort(std::string_view name) {
    for (int i = 0; !comPortName(i).empty(); ++i)
        if (name == comPortName(i)) return true;
    return false;
}

std::optional<std::string> rememberPort(std::string_view name, const std::string& device) {
    const std::string stored = device.empty() ? std::string() : stableDevicePath(device);
    const FileContents file = readConfigFile();
    if (file.error != ReadError::None && isExistingFile(portConfigPath())) return std::nullopt;  // would lose what it holds
    IniDocument config(file.bytes);
    config.setValue(kSection, name, stored);
    std::error_code ec;
    std::filesystem::create_directories(configFolder(), ec);
    if (!replaceFile(portConfigPath(), config.bytes())) return std::nullopt;
    apply(config);
    return stored;
}

}  // namespace tq
