#include "link/serial_devices.h"

#include <grp.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <charconv>
#include <filesystem>
#include <fstream>
#include <optional>

#include "link/port_names.h"

namespace tq {
namespace {

namespace fs = std::filesystem;

// Two paths name the same file when device and inode agree; links of any kind are followed,
// also the /proc/<pid>/fd entries, so a process's open port is found whatever name it used.
struct FileId {
    dev_t dev;
    ino_t ino;
    bool operator==(const FileId&) const = default;
};

std::optional<FileId> fileId(const std::string& path) {
    struct stat st {};
    if (::stat(path.c_str(), &st) != 0) return std::nullopt;
    return FileId{st.st_dev, st.st_ino};
}

std::string firstLine(const fs::path& file) {
    std::ifstream in(file);
    std::string line;
    std::getline(in, line);
    while (!line.empty() && (line.back() == '\n' || line.back() == ' ')) line.pop_back();
    return line;
}

// The last part of the link's target: the name of the driver or subsystem it points at.
std::string linkName(const fs::path& link) {
    std::error_code ec;
    fs::path target = fs::read_symlink(link, ec);
    return ec ? std::string() : target.filename().string();
}

// "FTDI FT232R USB UART, 0403:6001, serial A12345" from the USB device above a tty.
std::string usbDescription(fs::path dir, const fs::path& sysRoot) {
    std::error_code ec;
    for (; !dir.empty() && dir != sysRoot && dir != dir.parent_path(); dir = dir.parent_path()) {
        if (!fs::exists(dir / "idVendor", ec)) continue;
        std::string text = firstLine(dir / "manufacturer");
        const std::string product = firstLine(dir / "product");
        if (!product.empty()) text += (text.empty() ? "" : " ") + product;
        text += (text.empty() ? "" : ", ") + firstLine(dir / "idVendor") + ":" + firstLine(dir / "idProduct");
        if (const std::string serial = firstLine(dir / "serial"); !serial.empty()) text += ", serial " + serial;
        return text;
    }
    return {};
}

// Calls fn for each entry of a folder. A folder that cannot be read, or that changes while it is
// read (a process ends), ends the walk quietly: nothing here may throw into the window.
template <class Fn>
void forEachEntry(const fs::path& dir, Fn&& fn) {
    std::error_code ec;
    for (fs::directory_iterator it(dir, ec), end; !ec && it != end; it.increment(ec)) fn(it->path());
}

std::vector<std::string> byIdLinks(const FileId& node, const SystemRoots& roots) {
    std::vector<std::string> links;
    forEachEntry(roots.dev + "/serial/by-id", [&](const fs::path& link) {
        if (fileId(link.string()) == node) links.push_back(link.string());
    });
    std::sort(links.begin(), links.end());
    return links;
}

std::optional<int> processId(const std::string& name) {
    int pid = 0;
    auto [end, ec] = std::from_chars(name.data(), name.data() + name.size(), pid);
    if (ec != std::errc() || end != name.data() + name.size() || pid <= 0) return std::nullopt;
    return pid;
}

// Every process with one of `nodes` open, per node. Another user's descriptors are not ours to
// see, so their processes are missing here.
std::vector<std::vector<ProcessInfo>> holdersOf(const std::vector<FileId>& nodes, const SystemRoots& roots) {
    std::vector<std::vector<ProcessInfo>> found(nodes.size());
    if (nodes.empty()) return found;
    forEachEntry(roots.proc, [&](const fs::path& proc) {
        const auto pid = processId(proc.filename().string());
        if (!pid) return;
        forEachEntry(proc / "fd", [&](const fs::path& fd) {
            const auto id = fileId(fd.string());
            for (std::size_t i = 0; id && i < nodes.size(); ++i) {
                auto& list = found[i];
                if (nodes[i] == *id && (list.empty() || list.back().pid != *pid))
                    list.push_back({*pid, firstLine(proc / "comm")});
            }
        });
    });
    return found;
}

}  // namespace

std::vector<SerialDevice> listSerialDevices(const SystemRoots& roots) {
    std::vector<SerialDevice> devices;
    std::vector<FileId> nodes;
    std::error_code ec;
    const fs::path sysRoot = fs::weakly_canonical(roots.sys, ec);
    forEachEntry(roots.sys + "/class/tty", [&](const fs::path& entry) {
        std::error_code e;
        fs::path hardware = fs::canonical(entry / "device", e);
        if (e) return;  // consoles, ptys: no hardware
        // A serial-core port whose type is 0 (unknown) has no UART behind it: the placeholders
        // ttyS1..ttyS31 of most PCs.
        if (fs::exists(entry / "type", e) && firstLine(entry / "type") == "0") return;
        // Newer kernels put the serial core's port and controller between tty and hardware.
        while (linkName(hardware / "subsystem") == "serial-base" && hardware.has_parent_path())
            hardware = hardware.parent_path();
        SerialDevice d;
        d.name = entry.filename().string();
        d.path = roots.dev + "/" + d.name;
        d.driver = linkName(hardware / "driver");
        const auto node = fileId(d.path);
        if (!node) return;
        d.byId = byIdLinks(*node, roots);
        d.description = usbDescription(hardware, sysRoot);
        d.accessible = ::access(d.path.c_str(), R_OK | W_OK) == 0;
        d.group = deviceGroup(d.path);
        devices.push_back(std::move(d));
        nodes.push_back(*node);
    });
    auto holders = holdersOf(nodes, roots);
    for (std::size_t i = 0; i < devices.size(); ++i) devices[i].holders = std::move(holders[i]);
    std::sort(devices.begin(), devices.end(),
              [](const SerialDevice& a, const SerialDevice& b) { return a.path < b.path; });
    return devices;
}

std::string deviceGroup(const std::string& device) {
    struct stat st {};
    if (::stat(device.c_str(), &st) == 0 && st.st_gid != 0)
        if (const group* g = ::getgrgid(st.st_gid)) return g->gr_name;
    return "dialout";
}

std::string describeProcesses(const std::vector<ProcessInfo>& processes) {
    std::string text;
    for (const ProcessInfo& p : processes)
        text += (text.empty() ? "" : ", ") + p.name + " (pid " + std::to_string(p.pid) + ")";
    return text;
}

std::vector<ProcessInfo> processesHolding(const std::string& device, const SystemRoots& roots) {
    const auto node = fileId(device);
    if (!node) return {};
    return holdersOf({*node}, roots).front();
}

std::string stableDevicePath(const std::string& device, const SystemRoots& roots) {
    const auto node = fileId(device);
    if (!node) return device;
    const auto links = byIdLinks(*node, roots);
    return links.empty() ? device : links.front();
}

std::vector<std::string> comNamesOpening(const SerialDevice& device) {
    std::vector<std::string> names;
    const auto node = fileId(device.path);
    for (int i = 0; node && !comPortName(i).empty(); ++i)
        if (fileId(portDevice(comPortName(i))) == node) names.push_back(comPortName(i));
    return names;
}

}  // namespace tq
