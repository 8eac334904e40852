// tq350 ports on a made-up machine, and the mapping it remembers.
#include <gtest/gtest.h>

#include "cli_run.h"
#include "fake_system.h"
#include "link/port_names.h"
#include "sim/pty_host.h"
#include "userfiles/port_config.h"

namespace tq {
namespace {

// Clears the remembered ports and deletes the config file after each test, so one test's mapping
// cannot leak into the next.
struct PortsCommand : TempDirTest {
    void TearDown() override {
        setRememberedPorts({});
        std::filesystem::remove(portConfigPath());
        TempDirTest::TearDown();
    }
    FakeSystem system;
};

// Remembers port names for a USB adapter and for an unplugged device, lists the machine's ports,
// then forgets and overrides mappings.
TEST_F(PortsCommand, ListsTheDevicesAndRemembersTheStableNameOfOne) {
    const std::string usb = system.addUsbSerial("ttyUSB0", "ftdi_sio", "FT232R_USB_UART", "A10K");
    const std::string uart = system.addBoardSerial("ttyS0", false);
    // The listing checked below shows ttyS0 and ttyUSB0 but no entry for ttyS1.
    system.addBoardSerial("ttyS1", true);
    // Process 812 has the USB device open, which the listing reports as "held by".
    system.addProcess(812, "ModemManager", usb);
    // The stable by-id name expected for the adapter, built from its vendor, model and serial
    // number.
    const std::string byId = system.roots.dev + "/serial/by-id/usb-FTDI_FT232R_USB_UART_A10K-if00-port0";

    // A device with a by-id link is remembered by that link rather than its tty path. A device
    // that is not present is still remembered, with a note on stderr and exit code 0.
    CliOutcome r = runCli({"ports", "COM3=" + usb, "COM4=/dev/tq350-unplugged"});
    ASSERT_EQ(r.code, 0) << r.err;
    EXPECT_EQ(r.out, "COM3 -> " + byId + "\nCOM4 -> /dev/tq350-unplugged\n");
    EXPECT_EQ(r.err, "tq350: note: /dev/tq350-unplugged is not present now\n");
    // The mapping is saved as an INI `[ports]` section with CRLF line ends.
    EXPECT_EQ(readAll(portConfigPath()), "[ports]\r\nCOM3=" + byId + "\r\nCOM4=/dev/tq350-unplugged\r\n");

    // With no arguments, `ports` lists each device with its details, then the remembered names not
    // backed by any device, then where the mapping is kept.
    r = runCli({"ports"});
    ASSERT_EQ(r.code, 0) << r.err;
    EXPECT_EQ(r.out, uart + "\n"
                     "    driver   serial\n"
                     "    access   yes\n" +
                     usb + "  COM3 (remembered)\n"
                     "    by-id    " + byId + "\n"
                     "    driver   ftdi_sio\n"
                     "    usb      FTDI FT232R_USB_UART, 0403:6001, serial A10K\n"
                     "    access   yes\n"
                     "    held by  ModemManager (pid 812)\n"
                     "COM4 -> /dev/tq350-unplugged (remembered): not present\n"
                     "remembered in " + portConfigPath() + "\n");

    // Forgetting one keeps the other; an option for this run comes first and says so.
    r = runCli({"ports", "COM4="});
    // An empty value forgets COM4 while COM3 stays remembered.
    EXPECT_EQ(r.out, "COM4 forgotten\n");
    // With COM4 forgotten, choosing COM4 falls back to the default source.
    EXPECT_EQ(choosePort("COM4").source, PortSource::Default);
    // A `--port` override for this run wins over the new mapping for the same name, and stderr
    // says so.
    r = runCli({"--port", "COM3=/dev/null", "ports", "COM3=ttyUSB0"});  // a name in /dev will do
    EXPECT_EQ(r.err, "tq350: note: --port comes first for COM3 (-> /dev/null)\n");
    // Clears the run's override so the lookup below sees only the remembered mapping.
    clearPortOverrides();
    // COM3 still maps to the by-id link: the override was noted rather than applied, so the
    // earlier mapping stands.
    EXPECT_EQ(portDevice("COM3"), byId);

    // Three malformed mappings: COM11, a name with no "=", and a left side that is not a COM name.
    for (const std::vector<std::string>& bad : {std::vector<std::string>{"ports", "COM11=" + usb},
                                                 std::vector<std::string>{"ports", "COM3"},
                                                 std::vector<std::string>{"ports", "ttyUSB0=" + usb}})
        EXPECT_EQ(runCli(bad).code, 2) << bad[1];
    // None of the rejected runs changed the remembered COM3.
    EXPECT_EQ(portDevice("COM3"), byId);
}

// A remembered by-id link is looked up again on each run, so the name reaches whichever device now
// sits behind it.
TEST_F(PortsCommand, ARememberedByIdNameFollowsTheAdapterToItsNextDevice) {
    const std::string link = system.roots.dev + "/serial/by-id/usb-TQ350_SIM-if00";
    std::filesystem::create_directories(system.roots.dev + "/serial/by-id");
    // The simulated terminal's pty is reached through a by-id symlink.
    sim::PtyHost first(sim::Terminal{}, {.link = link});
    CliOutcome r = runCli({"ports", "COM3=" + first.path()});
    // The pty path given on the command line is remembered as the link that points to it.
    EXPECT_EQ(r.out, "COM3 -> " + link + "\n");

    // Plugged in again, it is another device behind the same name.
    sim::PtyHost second(sim::Terminal{}, {.link = link});
    // Makes sure the second pty really is a different device, otherwise the test would prove
    // nothing.
    ASSERT_NE(second.path(), first.path());
    // The backup sends its traffic through the remembered link.
    r = runCli({"backup", "-o", dir + "/m.img"});  // COM3, the default port
    EXPECT_EQ(r.code, 0) << r.err;
    // An empty transcript on the first device and a non-empty one on the second show the link was
    // followed to the new device, not to the path it pointed at before.
    EXPECT_TRUE(first.transcript().empty());
    EXPECT_FALSE(second.transcript().empty());
}

}  // namespace
}  // namespace tq
