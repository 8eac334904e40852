#pragma once
// A made-up machine in a temporary folder: sysfs, /dev and /proc with the serial devices and
// processes a test puts there. While it lives, every device look-up sees it instead of the
// machine's own.
#include <gtest/gtest.h>
#include <stdlib.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "link/system_roots.h"

namespace tq {

class FakeSystem {
public:
    FakeSystem() {
        char pattern[] = "/tmp/tq350-system-XXXXXX";
        if (!::mkdtemp(pattern)) throw std::runtime_error("no temporary folder");
        dir = pattern;
        std::filesystem::permissions(dir, std::filesystem::perms(0755));  // an unprivileged child looks in too
        roots = {dir + "/sys", dir + "/dev", dir + "/proc"};
        for (const std::string& d : {roots.sys + "/class/tty", roots.dev, roots.proc}) std::filesystem::create_directories(d);
        setSystemRoots(roots);
    }
    ~FakeSystem() {
        setSystemRoots({});
        std::error_code ec;
        std::filesystem::remove_all(dir, ec);
    }
    FakeSystem(const FakeSystem&) = delete;
    FakeSystem& operator=(const FakeSystem&) = delete;

    // A USB serial adapter as the kernel shows it: the tty under its USB interface, the driver,
    // the USB device's strings, the /dev node and its by-id link. The node's path.
    std::string addUsbSerial(const std::string& name, const std::string& driver, const std::string& product,
                             const std::string& serial) {
        const std::string usb = roots.sys + "/devices/pci0000:00/0000:00:14.0/usb1/1-" + serial;
        const std::string port = usb + "/1-" + serial + ":1.0/" + name;
        write(usb + "/idVendor", "0403\n");
        write(usb + "/idProduct", "6001\n");
        write(usb + "/manufacturer", "FTDI\n");
        write(usb + "/product", product + "\n");
        write(usb + "/serial", serial + "\n");
        std::filesystem::create_directories(port);
        link(port + "/driver", roots.sys + "/bus/usb-serial/drivers/" + driver);
        link(port + "/subsystem", roots.sys + "/bus/usb-serial");
        addTty(name, port);
        link(roots.dev + "/serial/by-id/usb-FTDI_" + product + "_" + serial + "-if00-port0", "../../" + name);
        return roots.dev + "/" + name;
    }

    // A UART on the board as a recent kernel shows it (the serial core's controller and port
    // between the PNP device and the tty), or one of the placeholders of type 0 that have none.
    std::string addBoardSerial(const std::string& name, bool placeholder) {
        const std::string pnp = roots.sys + "/devices/pnp0/00:0" + name.substr(name.size() - 1);
        const std::string port = pnp + "/ctrl/port";
        std::filesystem::create_directories(port);
        link(pnp + "/driver", roots.sys + "/bus/pnp/drivers/serial");
        link(pnp + "/subsystem", roots.sys + "/bus/pnp");
        link(pnp + "/ctrl/driver", roots.sys + "/bus/serial-base/drivers/ctrl");
        link(pnp + "/ctrl/subsystem", roots.sys + "/bus/serial-base");
        link(port + "/driver", roots.sys + "/bus/serial-base/drivers/port");
        link(port + "/subsystem", roots.sys + "/bus/serial-base");
        addTty(name, port);
        write(roots.sys + "/class/tty/" + name + "/type", placeholder ? "0\n" : "4\n");
        return roots.dev + "/" + name;
    }

    // A tty with no hardware behind it (a console, a pty).
    void addVirtualTty(const std::string& name) {
        std::filesystem::create_directories(roots.sys + "/class/tty/" + name);
        write(roots.dev + "/" + name, "");
    }

    // A process with `path` open as descriptor 3.
    void addProcess(int pid, const std::string& name, const std::string& path) {
        const std::string p = roots.proc + "/" + std::to_string(pid);
        write(p + "/comm", name + "\n");
        link(p + "/fd/3", path);
    }

    std::string dir;
    SystemRoots roots;

private:
    void addTty(const std::string& name, const std::string& device) {
        std::filesystem::create_directories(roots.sys + "/class/tty/" + name);
        link(roots.sys + "/class/tty/" + name + "/device", device);
        write(roots.dev + "/" + name, "");
    }
    static void write(const std::string& path, const std::string& text) {
        std::filesystem::create_directories(std::filesystem::path(path).parent_path());
        std::ofstream(path) << text;
    }
    static void link(const std::string& path, const std::string& target) {
        std::filesystem::create_directories(std::filesystem::path(path).parent_path());
        std::filesystem::create_symlink(target, path);
    }
};

// The first line of each message ("caption: text"), without the line that says why.
inline std::vector<std::string> firstLines(std::vector<std::string> messages) {
    for (std::string& m : messages) m = m.substr(0, m.find('\n'));
    return messages;
}

}  // namespace tq
