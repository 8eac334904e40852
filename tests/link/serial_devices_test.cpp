// The device listing, read from a made-up machine.
#include "link/serial_devices.h"

#include <grp.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include "fake_system.h"
#include "link/port_names.h"

namespace tq {
namespace {

// The fake machine has a USB adapter, a working board UART, a board placeholder with no UART and a
// virtual console. Only the first two are listed, board first. One process holds the adapter and
// another holds the console, and COM3 is overridden to the adapter's node.
TEST(SerialDevices, ListsHardwareTtysWithTheirNamesDriversUsbStringsAndHolders) {
    FakeSystem system;
    const std::string usb = system.addUsbSerial("ttyUSB0", "ftdi_sio", "FT232R_USB_UART", "A10K");
    const std::string uart = system.addBoardSerial("ttyS0", false);
    system.addBoardSerial("ttyS1", true);  // a placeholder without a UART
    system.addVirtualTty("tty1");
    system.addProcess(812, "ModemManager", usb);
    system.addProcess(900, "bash", system.roots.dev + "/tty1");
    setPortOverride("COM3", usb);

    const auto devices = listSerialDevices();
    ASSERT_EQ(devices.size(), 2u);
    const SerialDevice& board = devices[0];
    EXPECT_EQ(board.path, uart);
    EXPECT_EQ(board.driver, "serial");
    // A board UART has no by-id link, so its stable path is its own node.
    EXPECT_TRUE(board.byId.empty());
    EXPECT_EQ(board.description, "");
    EXPECT_TRUE(board.holders.empty());
    EXPECT_EQ(board.stablePath(), uart);

    const SerialDevice& adapter = devices[1];
    EXPECT_EQ(adapter.name, "ttyUSB0");
    EXPECT_EQ(adapter.path, usb);
    // The expected by-id link combines the vendor, the product string and the serial number.
    const std::string byId = system.roots.dev + "/serial/by-id/usb-FTDI_FT232R_USB_UART_A10K-if00-port0";
    EXPECT_EQ(adapter.byId, std::vector<std::string>{byId});
    EXPECT_EQ(adapter.stablePath(), byId);
    EXPECT_EQ(adapter.driver, "ftdi_sio");
    // The description joins the vendor name, product string, USB vendor:product IDs and serial
    // number.
    EXPECT_EQ(adapter.description, "FTDI FT232R_USB_UART, 0403:6001, serial A10K");
    EXPECT_TRUE(adapter.accessible);
    EXPECT_EQ(adapter.group, deviceGroup(usb));
    ASSERT_EQ(adapter.holders.size(), 1u);
    EXPECT_EQ(adapter.holders[0].pid, 812);
    EXPECT_EQ(adapter.holders[0].name, "ModemManager");
    // comNamesOpening lists the COM names whose current mapping opens this device; the COM3
    // override makes it exactly COM3.
    EXPECT_EQ(comNamesOpening(adapter), std::vector<std::string>{"COM3"});

    // A mapping to the by-id link opens the same device; the stable name of a node is its link.
    setPortOverride("COM3", "");
    // A remembered mapping to the by-id link counts as opening the same adapter.
    setRememberedPorts({{"COM7", byId}});
    EXPECT_EQ(comNamesOpening(adapter), std::vector<std::string>{"COM7"});
    EXPECT_EQ(stableDevicePath(usb), byId);
    EXPECT_EQ(stableDevicePath(uart), uart);
    // processesHolding follows the by-id link and finds the same holder as on the node.
    EXPECT_EQ(processesHolding(byId).size(), 1u);
    setRememberedPorts({});
}

// A missing device falls back to dialout. When run as root, the new device file has root's group,
// so dialout is expected until the file is given the group "users". Otherwise the file has the
// user's own group, and that group is named.
TEST(SerialDevices, TheGroupToJoinIsTheDevicesOwnOrDialout) {
    FakeSystem system;
    const std::string usb = system.addUsbSerial("ttyUSB0", "ftdi_sio", "FT232R_USB_UART", "A10K");
    EXPECT_EQ(deviceGroup(system.roots.dev + "/ttyUSB9"), "dialout");  // not there
    // root's group is nobody's to join; a device file of another group names that group.
    const group* other = ::getegid() == 0 ? ::getgrnam("users") : ::getgrgid(::getegid());
    ASSERT_NE(other, nullptr);
    const std::string name = other->gr_name;
    if (::getegid() == 0) {
        EXPECT_EQ(deviceGroup(usb), "dialout");
        ASSERT_EQ(::chown(usb.c_str(), static_cast<uid_t>(-1), other->gr_gid), 0);
    }
    EXPECT_EQ(deviceGroup(usb), name);
    // The listing reports the same group as deviceGroup.
    EXPECT_EQ(listSerialDevices().at(0).group, name);
}

}  // namespace
}  // namespace tq
