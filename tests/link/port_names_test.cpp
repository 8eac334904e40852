/*
 * Tests for turning COM-style port names into device paths. Four sources are checked in order of
 * priority: a command-line override, an environment variable, a remembered mapping, and then a
 * default rule. The list-index-to-name mapping is tested too. The override stores live outside any
 * one test, so each case clears all three before the next one runs.
 */
#include <gtest/gtest.h>

#include <cstdlib>

#include "link/port_names.h"

namespace tq {
namespace {

// Only "COM" followed by a number of at least 1 with no leading zero follows the rule: COM10 gives
// /dev/ttyS9. Any other name is put under /dev as is, and an absolute path stays unchanged.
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

TEST(PortNames, OptionThenEnvironmentThenRememberedThenTheRule) {
    struct Case {
        const char* option;      // --port COM4=...
        const char* env;         // TQ350_COM4
        const char* remembered;  // tq350 ports COM4=...
        const char* device;
        PortSource source;
    };
    // Each row drops the highest source it had to show the next one winning. An empty string
    // counts as absent for both the variable and the remembered mapping.
    const Case cases[] = {
        {"/dev/a", "/dev/b", "/dev/c", "/dev/a", PortSource::Option},
        {nullptr, "/dev/b", "/dev/c", "/dev/b", PortSource::Environment},
        {nullptr, "", "/dev/c", "/dev/c", PortSource::Remembered},  // an empty variable is unset
        {nullptr, nullptr, "/dev/c", "/dev/c", PortSource::Remembered},
        {nullptr, nullptr, "", "/dev/ttyS3", PortSource::Default},  // an empty mapping is none
        {nullptr, nullptr, nullptr, "/dev/ttyS3", PortSource::Default},
    };
    for (const Case& c : cases) {
        // The trace names which sources the failing row set.
        SCOPED_TRACE(std::string(c.option ? "option " : "") + (c.env ? "env " : "") + (c.remembered ? "remembered" : ""));
        if (c.option) {
            ASSERT_TRUE(parsePortOverride(std::string("COM4=") + c.option));
        }
        if (c.env) ::setenv("TQ350_COM4", c.env, 1);
        if (c.remembered) setRememberedPorts({{"COM4", c.remembered}});
        const PortChoice choice = choosePort("COM4");
        EXPECT_EQ(choice.device, c.device);
        EXPECT_EQ(choice.source, c.source);
        EXPECT_EQ(portDevice("COM4"), c.device);
        // Overrides apply per name, so COM5 still follows the default rule while COM4 is mapped.
        EXPECT_EQ(portDevice("COM5"), "/dev/ttyS4");  // other names keep the rule
        // All three stores are reset so that one row's sources cannot leak into the next.
        clearPortOverrides();
        ::unsetenv("TQ350_COM4");
        setRememberedPorts({});
    }
    // Removing an override uncovers what comes after it.
    ::setenv("TQ350_COM4", "/dev/b", 1);
    // Setting an override to an empty device removes it, so the environment variable takes effect
    // again.
    setPortOverride("COM4", "/dev/a");
    setPortOverride("COM4", "");
    EXPECT_EQ(portDevice("COM4"), "/dev/b");
    ::unsetenv("TQ350_COM4");

    // A spec needs a name, an "=" and a non-empty device. Each rejected spec adds nothing, so COM4
    // afterwards still gives the default /dev/ttyS3.
    for (const char* bad : {"COM4", "=/dev/x", "COM4=", ""}) EXPECT_FALSE(parsePortOverride(bad));
    EXPECT_EQ(portDevice("COM4"), "/dev/ttyS3");
}

// A zero-based list index gives "COM" plus index+1. An index outside 0..9 gives an empty string.
TEST(PortNames, ListIndexGivesTheItemText) {
    EXPECT_EQ(comPortName(0), "COM1");
    EXPECT_EQ(comPortName(2), "COM3");
    EXPECT_EQ(comPortName(9), "COM10");
    EXPECT_EQ(comPortName(-1), "");
    EXPECT_EQ(comPortName(10), "");
}

}  // namespace
}  // namespace tq
