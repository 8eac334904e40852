// The serial link on a real pseudo-terminal with the simulated terminal behind it.
#include <dirent.h>
#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <numeric>

#include "link/exchange.h"
#include "link/serial_link.h"
#include "shell/recording_shell.h"
#include "sim_port.h"

namespace tq {
namespace {

using Clock = std::chrono::steady_clock;

long msSince(Clock::time_point start) {
    return static_cast<long>(
        std::chrono::duration_cast<std::chrono::milliseconds>(Clock::now() - start).count());
}

int openDescriptors() {
    int count = 0;
    if (DIR* d = ::opendir("/proc/self/fd")) {
        while (::readdir(d)) ++count;
        ::closedir(d);
    }
    return count;
}

TEST(SerialLink, OpenFailuresShowTheirMessageAndLeaveTheLinkClosed) {
    SimPort sim;
    SerialLink holder;
    RecordingShell quiet;
    ASSERT_TRUE(holder.OpenCommPort(quiet, kPort));

    struct Case {
        const char* why;
        std::string device;
        std::string message;
    };
    const Case cases[] = {
        {"missing device", "/nonexistent/ttyX", "错误信息: 打开串口COM5错误"},
        {"not a serial line", "/dev/null", "错误信息: 打开串口[COM5]错误"},
        {"held by another open", sim.host.path(), "错误信息: 串口[COM5]被占用"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.why);
        setPortOverride(kPort, c.device);
        SerialLink link;
        RecordingShell shell;
        EXPECT_FALSE(link.OpenCommPort(shell, kPort));
        EXPECT_FALSE(link.isOpen());
        EXPECT_EQ(shell.messages(), std::vector<std::string>{c.message});
        EXPECT_EQ(shell.calls.front().rfind("message error", 0), 0u);
    }

    // Once the holder lets go, the next operation opens from scratch.
    holder.CloseCommPort();
    setPortOverride(kPort, sim.host.path());
    SerialLink link;
    RecordingShell shell;
    EXPECT_TRUE(link.OpenCommPort(shell, kPort));
    EXPECT_TRUE(shell.calls.empty());
}

TEST(SerialLink, PortNameIsCutToEightBytesForDeviceAndMessage) {
    setPortOverride("COM12345", "/nonexistent/ttyY");
    SerialLink link;
    RecordingShell shell;
    EXPECT_FALSE(link.OpenCommPort(shell, "COM123456789"));
    EXPECT_EQ(shell.messages(), std::vector<std::string>{"错误信息: 打开串口COM12345错误"});
    setPortOverride("COM12345", "");
}

TEST(SerialLink, ReopeningClosesTheOldPortAndLeaksNothing) {
    SimPort sim;
    RecordingShell shell;
    SerialLink link;
    const int before = openDescriptors();
    ASSERT_TRUE(link.OpenCommPort(shell, kPort));
    ASSERT_TRUE(link.OpenCommPort(shell, kPort));  // would be "occupied" if the old one stayed
    EXPECT_EQ(openDescriptors(), before + 1);
    link.CloseCommPort();
    link.CloseCommPort();  // closing a closed link does nothing
    EXPECT_EQ(openDescriptors(), before);
    EXPECT_TRUE(shell.calls.empty());
}

TEST(SerialLink, ReadFromASilentPortGivesNothingAfterAbout400ms) {
    SimPort sim;
    RecordingShell shell;
    SerialLink link;
    ASSERT_TRUE(link.OpenCommPort(shell, kPort));
    std::uint8_t byte;
    auto start = Clock::now();
    EXPECT_EQ(link.ReadBytes({&byte, 1}), 0u);
    long ms = msSince(start);
    EXPECT_GE(ms, 395);
    EXPECT_LT(ms, 1000);
}

TEST(SerialLink, HangUpEndsAReadAtOnce) {
    SimPort sim;
    sim.fault("FL_E:disconnect=0");
    RecordingShell shell;
    SerialLink link;
    ASSERT_TRUE(link.OpenCommPort(shell, kPort));
    SendCommand(link, "FL_E0\r");
    std::vector<std::uint8_t> block(4096);
    auto start = Clock::now();
    EXPECT_EQ(link.ReadBytes(block), 0u);
    EXPECT_LT(msSince(start), 300);  // not the 3 s first-byte bound, nor 819 s
}

TEST(SerialLink, EveryByteValuePassesUnchangedAndPurgeDropsOnlyReceivedBytes) {
    SimPort sim;
    RecordingShell shell;
    SerialLink link;
    ASSERT_TRUE(link.OpenCommPort(shell, kPort));
    std::vector<std::uint8_t> all(256);
    std::iota(all.begin(), all.end(), 0);
    EXPECT_EQ(link.WriteBytes(all), 256u);
    ASSERT_TRUE(sim.host.waitForTranscript(256, std::chrono::seconds(2)));
    EXPECT_EQ(sim.host.transcript(), all);

    // A version line waiting unread is thrown away; the echo after it is what is read.
    link.WriteBytes("GetVersion\r");
    ASSERT_TRUE(sim.host.waitForTranscript(256 + 11, std::chrono::seconds(2)));
    SerialLink::WaitMs(50);
    SendCommand(link, "FL_E3\r");
    EXPECT_TRUE(ExpectAck(link, '3'));
}

TEST(SerialLink, WaitMsWaitsAtLeastTheTimeAsked) {
    for (int ms : {0, 5, 30, 120}) {
        auto start = Clock::now();
        SerialLink::WaitMs(ms);
        EXPECT_GE(Clock::now() - start, std::chrono::milliseconds(ms)) << ms;
    }
}

}  // namespace
}  // namespace tq
