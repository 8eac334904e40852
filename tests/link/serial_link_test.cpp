// The serial link on a real pseudo-terminal with the simulated terminal behind it.
#include <dirent.h>
#include <grp.h>
#include <gtest/gtest.h>
#include <pwd.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <numeric>

#include "link/exchange.h"
#include "link/serial_link.h"
#include "fake_system.h"
#include "shell/recording_shell.h"
#include "sim_port.h"

namespace tq {
namespace {

using Clock = std::chrono::steady_clock;

// Milliseconds since start, truncated toward zero.
long msSince(Clock::time_point start) {
    return static_cast<long>(
        std::chrono::duration_cast<std::chrono::milliseconds>(Clock::now() - start).count());
}

// The count includes "." and "..", and the descriptor opendir itself holds, so only the difference
// between two counts means anything.
int openDescriptors() {
    int count = 0;
    if (DIR* d = ::opendir("/proc/self/fd")) {
        while (::readdir(d)) ++count;
        ::closedir(d);
    }
    return count;
}

// Three ways an open can fail, each giving exactly one message: a first line naming the port, then
// a line saying why. The holder link keeps the simulated port open so that the third case finds it
// taken. FakeSystem registers ModemManager on that path as the process to name.
TEST(SerialLink, OpenFailuresSayWhyUnderTheirMessageAndLeaveTheLinkClosed) {
    SimPort sim;
    FakeSystem system;
    const std::string usb = system.addUsbSerial("ttyUSB0", "ftdi_sio", "FT232R_USB_UART", "A10K");
    const std::string notATty = system.roots.dev + "/notatty";
    std::ofstream(notATty) << "";
    system.addProcess(812, "ModemManager", sim.host.path());
    SerialLink holder;
    RecordingShell quiet;
    ASSERT_TRUE(holder.OpenCommPort(quiet, kPort));

    // The missing-device and not-a-serial-line messages list the devices that exist and say where
    // to choose one; the occupied message names the holding process and its pid instead.
    const std::string present = "现有串口: " + usb + " (FTDI FT232R_USB_UART, 0403:6001, serial A10K)";
    const std::string choose = "; 可在串口选择的右键菜单中或用 tq350 ports COM5=设备 选定";
    struct Case {
        const char* why;
        std::string device;
        std::string message;
    };
    const Case cases[] = {
        {"missing device", system.roots.dev + "/ttyS2",
         "错误信息: 打开串口COM5错误\n设备 " + system.roots.dev + "/ttyS2 不存在; " + present + choose},
        {"not a serial line", notATty, "错误信息: 打开串口[COM5]错误\n" + notATty + " 不是串口设备; " + present + choose},
        {"held by another process", sim.host.path(),
         "错误信息: 串口[COM5]被占用\n" + sim.host.path() + " 已被其他程序占用: ModemManager (pid 812); 请关闭该程序后重试"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.why);
        setPortOverride(kPort, c.device);
        SerialLink link;
        RecordingShell shell;
        EXPECT_FALSE(link.OpenCommPort(shell, kPort));
        EXPECT_FALSE(link.isOpen());
        EXPECT_EQ(shell.messages(), std::vector<std::string>{c.message});
        // The message box is the first shell call; nothing comes before it.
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

// Root opens every device, so the refusal is seen from a child that has given its rights up.
TEST(SerialLink, PermissionDeniedNamesTheGroupAndTheNewLogin) {
    FakeSystem system;
    const std::string device = system.addUsbSerial("ttyUSB0", "ftdi_sio", "FT232R_USB_UART", "A10K");
    // Owner-only rights still let the owner open the file, so the branch for users other than root
    // later removes all rights.
    std::filesystem::permissions(device, std::filesystem::perms::owner_read | std::filesystem::perms::owner_write);
    setPortOverride(kPort, device);
    // The hint names the device's group: dialout for a device of root's (as the system's are),
    // else the group the device file has.
    auto expectedFor = [&](const std::string& group) {
        return "错误信息: 打开串口COM5错误\n没有权限打开 " + device + "; 请执行 sudo usermod -aG " + group +
               " $USER, 然后注销并重新登录";
    };
    // Gives the first message shown, or "opened" when the open raised no message.
    auto openAsThisUser = [] {
        SerialLink link;
        RecordingShell shell;
        (void)link.OpenCommPort(shell, kPort);
        return shell.messages().empty() ? std::string("opened") : shell.messages().front();
    };
    // As any user but root, all rights are removed and the hint must name the file's group, which
    // is this user's own group unless that group is root's.
    if (::geteuid() != 0) {
        std::filesystem::permissions(device, std::filesystem::perms::none);
        const group* own = ::getgrgid(::getegid());
        ASSERT_NE(own, nullptr);
        EXPECT_EQ(openAsThisUser(), expectedFor(::getegid() == 0 ? "dialout" : own->gr_name));
        setPortOverride(kPort, "");
        return;
    }
    // As root, a forked child drops to the nobody user and reports its result through the pipe.
    // Exit code 3 means the drop failed, and 4 means the pipe write was short.
    int pipeFds[2];
    ASSERT_EQ(::pipe(pipeFds), 0);
    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        ::close(pipeFds[0]);
        const passwd* nobody = ::getpwnam("nobody");
        // 65534 is used only when the nobody entry cannot be looked up.
        const uid_t uid = nobody ? nobody->pw_uid : 65534;
        const gid_t gid = nobody ? nobody->pw_gid : 65534;
        // setgroups and setgid must come before setuid, because after setuid the process can no
        // longer change its groups.
        if (::setgroups(0, nullptr) != 0 || ::setgid(gid) != 0 || ::setuid(uid) != 0) ::_exit(3);
        const std::string text = openAsThisUser();
        ::_exit(::write(pipeFds[1], text.data(), text.size()) == static_cast<ssize_t>(text.size()) ? 0 : 4);
    }
    ::close(pipeFds[1]);
    std::string text;
    char buffer[512];
    // The loop ends at end of file, which comes once the child exits, because the parent has
    // closed its own write end.
    for (ssize_t n; (n = ::read(pipeFds[0], buffer, sizeof buffer)) > 0;) text.append(buffer, static_cast<std::size_t>(n));
    ::close(pipeFds[0]);
    int status = 0;
    ::waitpid(child, &status, 0);
    // The override is cleared before any skip or assert can return early.
    setPortOverride(kPort, "");
    if (WIFEXITED(status) && WEXITSTATUS(status) == 3) GTEST_SKIP() << "cannot become an unprivileged user here";
    ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
    // The device was created by root with root's group, so the hint names dialout.
    EXPECT_EQ(text, expectedFor("dialout"));
}

// Names longer than eight bytes are cut to eight for both the device lookup and the message.
// COM123456789 becomes COM12345, which matches the override, and the hint in the message uses the
// cut name too.
TEST(SerialLink, PortNameIsCutToEightBytesForDeviceAndMessage) {
    FakeSystem system;
    setPortOverride("COM12345", "/nonexistent/ttyY");
    SerialLink link;
    RecordingShell shell;
    EXPECT_FALSE(link.OpenCommPort(shell, "COM123456789"));
    EXPECT_EQ(firstLines(shell.messages()), std::vector<std::string>{"错误信息: 打开串口COM12345错误"});
    EXPECT_NE(shell.messages().front().find("tq350 ports COM12345=设备"), std::string::npos);
    setPortOverride("COM12345", "");
}

// Opening an open link closes the old descriptor first, so only one extra descriptor stays open,
// and closing brings the count back.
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

// On a port with no data, a one-byte read returns zero after about 400 ms.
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

// The terminal hangs up on the select command. The following read must return zero quickly instead
// of running into a timeout.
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
    // All 256 byte values are written in order and must reach the terminal unchanged.
    std::vector<std::uint8_t> all(256);
    std::iota(all.begin(), all.end(), 0);
    EXPECT_EQ(link.WriteBytes(all), 256u);
    ASSERT_TRUE(sim.host.waitForTranscript(256, std::chrono::seconds(2)));
    EXPECT_EQ(sim.host.transcript(), all);

    // A version line waiting unread is thrown away; the echo after it is what is read.
    link.WriteBytes("GetVersion\r");
    ASSERT_TRUE(sim.host.waitForTranscript(256 + 11, std::chrono::seconds(2)));
    // The 50 ms pause gives the version reply time to arrive in the link's input before
    // SendCommand purges it.
    link.WaitMs(50);
    SendCommand(link, "FL_E3\r");
    // ExpectAck looks for the sector digit echoed after the command, which would fail if the old
    // version line were still queued.
    EXPECT_TRUE(ExpectAck(link, '3'));
}

// WaitMs works on a link that was never opened, and a wait of zero is allowed.
TEST(SerialLink, WaitMsWaitsAtLeastTheTimeAsked) {
    SerialLink link;
    for (int ms : {0, 5, 30, 120}) {
        auto start = Clock::now();
        link.WaitMs(ms);
        EXPECT_GE(Clock::now() - start, std::chrono::milliseconds(ms)) << ms;
    }
}

}  // namespace
}  // namespace tq
