#include <gtest/gtest.h>

#include "cli/cli.h"
#include "cli_run.h"
#include "link/port_names.h"
#include "link/serial_trace.h"

namespace tq {
namespace {

TEST(CliOptions, PortOverridesApplyBeforeTheWindowOrACommand) {
    clearPortOverrides();
    EXPECT_EQ(cli::run({"--port", "COM3=/dev/ttyUSB0", "--port", "COM1=/dev/pts/9"}), std::nullopt);
    EXPECT_EQ(portDevice("COM3"), "/dev/ttyUSB0");
    EXPECT_EQ(portDevice("COM1"), "/dev/pts/9");
    clearPortOverrides();
}

TEST(CliOptions, MalformedPortOptionIsRefused) {
    testing::internal::CaptureStderr();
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
    clearPortOverrides();

    testing::internal::CaptureStderr();
    EXPECT_EQ(cli::run({"--trace"}), 2);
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
