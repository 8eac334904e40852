/*
 * Turns an OpenFailure into a one-line hint. The error kind is checked first, and only CannotOpen
 * falls through to the errno. There, missing-device errors list the serial devices present and how
 * to pick one, and permission errors name the group to join. EBUSY shares the busy text, which
 * names the holding processes when they are found.
 */
#include "link/open_failure_hint.h"

#include <cerrno>
#include <cstring>

#include "link/serial_devices.h"

namespace tq {
namespace {

// "现有串口: /dev/ttyUSB0 (FTDI FT232R USB UART, 0403:6001), /dev/ttyACM0", or that there are none.
std::string presentDevices(const SystemRoots& roots) {
    const auto devices = listSerialDevices(roots);
    // An empty device list gets a sentence of its own, so the hint never ends in a bare prefix.
    if (devices.empty()) return "没有发现任何串口设备, 请检查连接线";
    std::string text = "现有串口: ";
    for (std::size_t i = 0; i < devices.size(); ++i) {
        if (i > 0) text += ", ";
        text += devices[i].path;
        if (!devices[i].description.empty()) text += " (" + devices[i].description + ")";
    }
    return text;
}

std::string howToChoose(std::string_view portName) {
    return "; 可在串口选择的右键菜单中或用 tq350 ports " + std::string(portName) + "=设备 选定";
}

std::string heldBy(const std::string& device, const SystemRoots& roots) {
    const auto holders = processesHolding(device, roots);
    // When no holders are found, the hint points to fuser instead of naming a program.
    if (holders.empty())
        return device + " 已被其他程序占用; 用 fuser -v " + device + " 查看是哪个程序";
    return device + " 已被其他程序占用: " + describeProcesses(holders) + "; 请关闭该程序后重试";
}

}  // namespace

std::string openFailureHint(std::string_view portName, const std::string& device, const OpenFailure& failure,
                            const SystemRoots& roots) {
    switch (failure.error) {
        case OpenError::None: return {};
        case OpenError::Busy: return heldBy(device, roots);
        case OpenError::NotSerial:
            return device + " 不是串口设备; " + presentDevices(roots) + howToChoose(portName);
        case OpenError::SettingsRefused: return device + " 不接受 115200 8N1 的设置, 它可能不是串口";
        case OpenError::CannotOpen: break;
    }
    switch (failure.errnum) {
        case ENOENT:
        case ENOTDIR:
        case ENODEV:
        case ENXIO:
            return "设备 " + device + " 不存在; " + presentDevices(roots) + howToChoose(portName);
        case EACCES:
        case EPERM:
            return "没有权限打开 " + device + "; 请执行 sudo usermod -aG " + deviceGroup(device) +
                   " $USER, 然后注销并重新登录";
        case EBUSY: return heldBy(device, roots);
        // Any other errno falls back to the system's message for it, after the device path.
        default: return device + ": " + std::strerror(failure.errnum);
    }
}

}  // namespace tq
