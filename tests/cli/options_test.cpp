#include <gtest/gtest.h>

#include "cli/cli.h"
#include "link/port_names.h"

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
