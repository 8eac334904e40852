/*
 * Tests for Handshake, which opens a SerialLink on a port and drives the shell's status panels and
 * progress notice. It then sends a preamble and a version query and checks the terminal's reply.
 * Most tests put a simulated terminal (SimPort) behind the port and a RecordingShell that logs
 * each shell call as text. They then compare the bytes on the wire and the logged calls. A failure
 * must close the progress notice before its error message and leave the link closed.
 */
#include "link/handshake.h"

#include <gtest/gtest.h>

#include <chrono>

#include "shell/recording_shell.h"
#include "fake_system.h"
#include "sim_port.h"
#include "text/gbk_text.h"

namespace tq {
namespace {

using namespace std::string_literals;

// The version reply is given as GBK bytes, and status panel 1 shows the same characters again, so
// the reply is decoded before display.
TEST(Handshake, ReadingSendsItsBytesAndShowsTheVersion) {
    SimPort sim(sim::Terminal(toGbk("TQ350 测试版").bytes()));
    RecordingShell shell;
    SerialLink link;
    EXPECT_TRUE(Handshake(shell, link, kPort, Transfer::Read));
    EXPECT_TRUE(link.isOpen());
    EXPECT_EQ(sim.wire(), "Q\x91GetVersion\r"s);
    // Panel 2 and the whole progress notice are set up and shown before the reply is read; panel 1
    // gets the version only at the end.
    const std::vector<std::string> expected = {
        "status 2: 读取数据", "progress caption: 读取数据", "progress 0",
        "progress label: 正在读取数据,请稍候...", "progress cancel offered", "progress show", "status 1: TQ350 测试版"};
    EXPECT_EQ(shell.calls, expected);
}

TEST(Handshake, WritingSendsItsOwnPreambleAndQuery) {
    SimPort sim;
    RecordingShell shell;
    SerialLink link;
    EXPECT_TRUE(Handshake(shell, link, kPort, Transfer::Write));
    EXPECT_EQ(sim.wire(), "Q\x91\r\x91GetVersion\r"s);
    EXPECT_EQ(shell.status[2], "写入数据");
    EXPECT_EQ(shell.caption, "写入数据");
    EXPECT_EQ(shell.label, "正在写入数据,请稍候...");
    // With no version given, the simulated terminal answers with sim::kDefaultVersion, and that
    // exact text reaches panel 1.
    EXPECT_EQ(shell.status[1], std::string(sim::kDefaultVersion));
}

// A reply passes only if it starts with the case-sensitive bytes "TQ" and its line, carriage
// return included, fits in 255 bytes. "TQ" plus 252 bytes plus CR is 255 and passes; one byte more
// is 256 and counts as no answer. A wrong prefix gives the terminal-type message instead.
TEST(Handshake, VersionReplies) {
    struct Case {
        const char* why;
        std::string version;  // what the terminal calls itself
        const char* fault;    // or how it spoils its answer
        const char* message;  // nullptr: the handshake passes
    };
    const Case cases[] = {
        {"no answer", "TQ350", "GetVersion:silence", "终端未能接通"},
        {"255 bytes without CR", "TQ350", "GetVersion:long-line=255", "终端未能接通"},
        {"other two letters", "QT350", nullptr, "终端类型错误"},
        {"case matters", "Tq350", nullptr, "终端类型错误"},
        {"one letter", "T", nullptr, "终端类型错误"},
        {"empty line", "", nullptr, "终端类型错误"},
        {"exactly TQ", "TQ", nullptr, nullptr},
        {"255 bytes and CR", "TQ" + std::string(253, 'x'), nullptr, "终端未能接通"},
        {"254 bytes and CR", "TQ" + std::string(252, 'x'), nullptr, nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.why);
        SimPort sim{sim::Terminal(c.version)};
        // A fault spec names a command and how the simulated terminal mishandles its reply to it.
        if (c.fault) sim.fault(c.fault);
        RecordingShell shell;
        SerialLink link;
        bool failed = !Handshake(shell, link, kPort, Transfer::Read);
        EXPECT_EQ(failed, c.message != nullptr);
        EXPECT_EQ(link.isOpen(), !failed);
        if (failed) {
            EXPECT_EQ(shell.messages(), std::vector<std::string>{"错误信息: "s + c.message});
            EXPECT_FALSE(shell.progressVisible);
            // end()[-2] is the second-to-last call, so the progress notice closes just before the
            // single error message, which is the last call.
            EXPECT_EQ(shell.calls.end()[-2], "progress close");  // before the message
            // A failed handshake sets panel 1 to a single space, so no earlier version stays
            // shown.
            EXPECT_EQ(shell.status[1], " ");
        } else {
            EXPECT_TRUE(shell.messages().empty());
            EXPECT_EQ(shell.status[1], c.version);
        }
    }
}

// kPort is mapped to a path that cannot exist, so the open fails; firstLines is used because the
// port's message carries more lines after the first.
TEST(Handshake, OpenFailureClosesTheNoticeAfterThePortsMessage) {
    FakeSystem system;
    setPortOverride(kPort, "/nonexistent/ttyZ");
    RecordingShell shell;
    SerialLink link;
    EXPECT_FALSE(Handshake(shell, link, kPort, Transfer::Write));
    EXPECT_EQ(firstLines(shell.messages()), std::vector<std::string>{"错误信息: 打开串口COM5错误"});
    EXPECT_EQ(shell.calls.back(), "progress close");
    // An empty mapping removes the override, so it does not reach later tests.
    setPortOverride(kPort, "");
}

// The half-second pause happens only while shell.testTab is true; the 450 ms bound for the other
// case leaves a margin below 500 ms.
TEST(Handshake, PausesHalfASecondAfterThePreambleOnlyWhileTheTestTabIsShown) {
    for (bool shown : {false, true}) {
        SimPort sim;
        RecordingShell shell;
        shell.testTab = shown;
        SerialLink link;
        auto start = std::chrono::steady_clock::now();
        EXPECT_TRUE(Handshake(shell, link, kPort, Transfer::Read));
        auto took = std::chrono::steady_clock::now() - start;
        if (shown)
            EXPECT_GE(took, std::chrono::milliseconds(500));
        else
            EXPECT_LT(took, std::chrono::milliseconds(450));
    }
}

}  // namespace
}  // namespace tq
