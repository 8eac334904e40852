/*
 * Tests what cli::run does before any command or the window starts: --port overrides of port
 * names, a serial trace file from --trace or TQ350_TRACE, and --version. It also tests
 * cli::checkArguments, which must reach the same usage verdict as a real run while creating no
 * file, trace or override. cli::run returns nullopt when no command is given, 2 on a usage error,
 * and a command's exit code otherwise. Port overrides and the trace are process-wide, so the tests
 * clear them when done.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>

#include "cli/cli.h"
#include "cli_run.h"
#include "link/port_names.h"
#include "link/serial_trace.h"

namespace tq {
namespace {

TEST(CliOptions, PortOverridesApplyBeforeTheWindowOrACommand) {
    // Clearing first keeps overrides left by other tests out; both --port options of one run
    // apply.
    clearPortOverrides();
    EXPECT_EQ(cli::run({"--port", "COM3=/dev/ttyUSB0", "--port", "COM1=/dev/pts/9"}), std::nullopt);
    EXPECT_EQ(portDevice("COM3"), "/dev/ttyUSB0");
    EXPECT_EQ(portDevice("COM1"), "/dev/pts/9");
    clearPortOverrides();
}

TEST(CliOptions, MalformedPortOptionIsRefused) {
    testing::internal::CaptureStderr();
    // A name without "=" and a missing value are both usage errors. Stderr is captured over both
    // runs and searched once.
    EXPECT_EQ(cli::run({"--port", "COM3"}), 2);
    EXPECT_EQ(cli::run({"--port"}), 2);
    EXPECT_NE(testing::internal::GetCapturedStderr().find("--port takes NAME=DEVICE"), std::string::npos);
}

struct TraceOption : TempDirTest {};

TEST_F(TraceOption, TraceFileFromTheOptionOrTheEnvironmentAndOffOtherwise) {
    const std::string option = dir + "/option.txt", env = dir + "/env.txt";
    ::setenv("TQ350_TRACE", env.c_str(), 1);
    EXPECT_EQ(cli::run({"--trace", option, "--port", "COM3=/dev/x"}), std::nullopt);  // the option wins
    EXPECT_NE(serialTrace(), nullptr);
    EXPECT_TRUE(readAll(option).starts_with("# tq350 serial trace"));
    EXPECT_FALSE(std::filesystem::exists(env));
    EXPECT_EQ(cli::run({}), std::nullopt);
    EXPECT_TRUE(std::filesystem::exists(env));
    ::unsetenv("TQ350_TRACE");
    EXPECT_EQ(cli::run({}), std::nullopt);
    EXPECT_EQ(serialTrace(), nullptr);
    // The first run above set a COM3 override.
    clearPortOverrides();

    testing::internal::CaptureStderr();
    EXPECT_EQ(cli::run({"--trace"}), 2);
    // A trace file that cannot be created is a usage error before help runs. Both messages come in
    // run order.
    EXPECT_EQ(cli::run({"--trace", dir + "/no/such/folder/t.txt", "help"}), 2);
    EXPECT_EQ(testing::internal::GetCapturedStderr(),
              "tq350: --trace takes one FILE\ntq350: cannot write the serial trace " + dir + "/no/such/folder/t.txt\n");
}

}  // namespace
}  // namespace tq

namespace tq {
namespace {

TEST(CliOptions, VersionPrintsTheProgramsVersion) {
    testing::internal::CaptureStdout();
    EXPECT_EQ(cli::run({"--version"}), 0);
    EXPECT_EQ(testing::internal::GetCapturedStdout(), "tq350 2.31\n");
}

}  // namespace
}  // namespace tq

namespace tq {
namespace {

struct ArgumentCheck : TempDirTest {};

// Sorted so that the comparison does not depend on directory iteration order.
std::vector<std::string> listing(const std::string& dir) {
    std::vector<std::string> names;
    for (const auto& e : std::filesystem::directory_iterator(dir)) names.push_back(e.path().filename().string());
    std::sort(names.begin(), names.end());
    return names;
}

// The check alone decides as the commands do, and does nothing: no file, no trace, no override.
TEST_F(ArgumentCheck, AgreesWithTheCommandsAndTouchesNothing) {
    // The --com device does not exist, so commands that pass the check fail at opening the port
    // rather than reaching any device.
    const std::string none = dir + "/no-such-tty", a = dir + "/a.ini", b = dir + "/b.ini";
    std::ofstream(a) << "[TQ350]\r\nTA=60\r\n";
    std::ofstream(b) << "[TQ350]\r\nTA=61\r\n";
    struct Case {
        std::vector<std::string> args;
        bool wrong;           // a usage error
        // Fleet is checked but not run, since it would wait for terminals.
        bool run = true;      // also run it (a fleet would wait for its terminals)
    };
    const std::vector<Case> cases = {
        {{"read"}, true},
        {{"read", "-o"}, true},
        {{"read", "-o", dir + "/r.ini", "--com", none}, false},
        {{"write"}, true},
        {{"write", "a.ini", "b.ini"}, true},
        {{"write", a, "--set", "TA"}, true},
        {{"write", a, "--set", "TA=abc"}, true},
        {{"write", a, "--dry-run", "--verify"}, true},
        {{"write", a, "--set", "TA=30", "--verify", "--com", none}, false},
        {{"write", a, "--dry-run", "--com", none}, false},
        {{"diff", a}, true},
        {{"diff", a, "-x"}, true},
        {{"diff", a, b}, false},
        {{"fleet", a}, true},
        {{"fleet", a, "list.csv", "--poll", "x"}, true},
        {{"fleet", a, "list.csv", "--poll", "50", "--verify", "--com", none}, false, false},
        {{"channels", "import", "plan.csv"}, true},
        {{"channels", "export", a, "--yes"}, true},
        {{"channels", "import", dir + "/plan.csv", a}, false},
        {{"channels", "export", a, "-o", dir + "/plan.csv"}, false},
        {{"sms", "--to", "12"}, true},
        {{"sms", "--to", "12x", "hi"}, true},
        {{"sms", "--to", "123", "hi", "--com", none}, false},
        {{"call", "--to", "1", "extra"}, true},
        {{"call", "--to", "123", "--com", none}, false},
        {{"dsp"}, true},
        {{"dsp", dir + "/DSP.bin", "--com", none}, false},
        {{"picture", "big", "f.bmp"}, true},
        {{"picture", "--fit", "--crop", "boot", "f.bmp"}, true},
        {{"picture", "--fit", "boot", "f.bmp"}, true},  // no conversion in this build
        {{"picture", "boot", dir + "/p.bmp", "--com", none}, false},
        {{"font", "--com"}, true},
        {{"font", dir + "/HZK.bin", "--com", none}, false},
        {{"test"}, true},
        {{"test", "freq", "1"}, true},
        {{"test", "--com", none, "txmd"}, false},
        {{"ports", "COM99=/dev/x"}, true},
        {{"ports"}, false},
        {{"backup"}, true},
        {{"backup", "-o", dir + "/b.img", "--com", none}, false},
        {{"restore", "f.img"}, true},
        {{"restore", "f.img", "--sectors", "9", "--yes"}, true},
        {{"restore", dir + "/r.img", "--yes", "--com", none}, false},
        {{"sim", "--baud", "x"}, true},
        {{"sim", "--demo", "--help"}, false},
        {{"new"}, true},
        {{"new", dir + "/n.ini"}, false},
        {{"show", "a", "b"}, true},
        {{"show", dir + "/s.ini"}, false},
        {{"nosuch"}, true},
        {{"--port", "COM3"}, true},
        {{"--trace"}, true},
        {{"--port", "COM7=/dev/x", "--trace", dir + "/t.txt", "help"}, false},
        {{"--version"}, false},
    };
    // Comparing the folder listing before and after shows the check wrote no file, not even the
    // --trace target of one case.
    const auto before = listing(dir);
    testing::internal::CaptureStdout();
    testing::internal::CaptureStderr();
    for (const Case& c : cases) EXPECT_EQ(cli::checkArguments(c.args), c.wrong ? 2 : 0) << c.args[0];
    EXPECT_EQ(listing(dir), before);
    // Although one case passes --port COM7=/dev/x, COM7 still maps to /dev/ttyS6: the check set no
    // override.
    EXPECT_EQ(portDevice("COM7"), "/dev/ttyS6");
    for (const Case& c : cases) {
        if (c.run) {
            // Agreement means exit 2 exactly when the check said wrong. Other failures, such as
            // code 1 from the missing device, count as right.
            EXPECT_EQ(cli::run(c.args) == 2, c.wrong) << c.args[0] << " " << c.args.back();
        }
    }
    testing::internal::GetCapturedStdout();
    testing::internal::GetCapturedStderr();
    clearPortOverrides();
    // The --trace case opened a trace; turning it off keeps later tests from writing to it.
    setSerialTrace(nullptr);
}

}  // namespace
}  // namespace tq
