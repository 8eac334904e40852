#include <gtest/gtest.h>

#include <cstdlib>

#include "link/port_names.h"

namespace tq {
namespace {

TEST(PortNames, DefaultRuleMapsComNToTtySnMinusOne) {
    struct Case {
        const char* name;
        const char* device;
    };
    const Case cases[] = {
        {"COM1", "/dev/ttyS0"},  {"COM3", "/dev/ttyS2"},   {"COM10", "/dev/ttyS9"},
        {"COM0", "/dev/COM0"},   {"COM01", "/dev/COM01"},  {"ttyUSB0", "/dev/ttyUSB0"},
        {"/dev/x", "/dev/x"},
    };
    for (const Case& c : cases) EXPECT_EQ(portDevice(c.name), c.device) << c.name;
}

TEST(PortNames, OptionBeatsEnvironmentWhichBeatsTheRule) {
    ::setenv("TQ350_COM4", "/dev/ttyUSB0", 1);
    EXPECT_EQ(portDevice("COM4"), "/dev/ttyUSB0");
    EXPECT_EQ(portDevice("COM5"), "/dev/ttyS4");

    EXPECT_TRUE(parsePortOverride("COM4=/dev/ttyACM1"));
    EXPECT_EQ(portDevice("COM4"), "/dev/ttyACM1");
    setPortOverride("COM4", "");  // removing the override uncovers the environment again
    EXPECT_EQ(portDevice("COM4"), "/dev/ttyUSB0");

    ::setenv("TQ350_COM4", "", 1);  // empty means unset
    EXPECT_EQ(portDevice("COM4"), "/dev/ttyS3");
    ::unsetenv("TQ350_COM4");

    for (const char* bad : {"COM4", "=/dev/x", "COM4=", ""}) EXPECT_FALSE(parsePortOverride(bad));
    EXPECT_EQ(portDevice("COM4"), "/dev/ttyS3");
}

TEST(PortNames, ListIndexGivesTheItemText) {
    EXPECT_EQ(comPortName(0), "COM1");
    EXPECT_EQ(comPortName(2), "COM3");
    EXPECT_EQ(comPortName(9), "COM10");
    EXPECT_EQ(comPortName(-1), "");
    EXPECT_EQ(comPortName(10), "");
}

}  // namespace
}  // namespace tq
