/*
 * Tests for sending an outgoing item built from the number and text fields: a short message or a
 * call, both sent after the same message command. sendOutgoing opens the port itself and sends the
 * framed fields. It reports through status panel 2 and one message box, and in every tested case
 * the port is already closed when that box appears. A shell subclass records the link state at
 * each box.
 */
#include "messaging/short_message.h"

#include <gtest/gtest.h>

#include "fake_system.h"
#include "terminal_fixture.h"
#include "text/gbk_text.h"

namespace tq {
namespace {

using namespace std::string_literals;
using Calls = std::vector<std::string>;

// The message command that every frame follows.
const std::string kCommand = "\x91S_Mess\r"s;

std::string repeat(std::string_view s, int n) {
    std::string out;
    for (int i = 0; i < n; ++i) out += s;
    return out;
}

// Notes whether the port was still open as each message box came up.
struct PortWatchingShell : RecordingShell {
    // Keeps a reference to the link; the fixture base's link is built before this shell and
    // outlives it.
    explicit PortWatchingShell(const SerialLink& l) : link(l) {}
    // Records the link state, then defers to RecordingShell so the call log still holds the
    // message.
    Answer message(Icon icon, std::string_view caption, std::string_view text, Buttons buttons) override {
        openAtMessage.push_back(link.isOpen());
        return RecordingShell::message(icon, caption, text, buttons);
    }
    const SerialLink& link;
    std::vector<bool> openAtMessage;
};

struct Outgoings : TerminalFixture {
    bool send(Outgoing what) {
        // The context uses the watching shell in place of the fixture's shell and a clock that
        // always returns kWriteTime.
        TerminalContext ctx{model, state, watching, link, std::string(kPort), [] { return kWriteTime; }, {}};
        return sendOutgoing(ctx, what);
    }
    PortWatchingShell watching{link};
};

TEST(Outgoing, TheCallButtonCallsAndTheOtherSendsTheMessage) {
    EXPECT_EQ(outgoingFor("BCall"), Outgoing::Call);
    EXPECT_EQ(outgoingFor("BMess"), Outgoing::ShortMessage);
}

// A short message sends the number, a NUL, the text and a NUL; a call sends the number, "A" and a
// NUL. The number is cut to 20 bytes and the text to 80 bytes, even inside a two-byte GBK
// character. For example, 38 characters (76 bytes) plus "a\r\nb" is exactly 80 bytes and passes
// whole, line breaks included. "a" plus 40 characters is 81 bytes, so it keeps "a" and the first
// 79 bytes of the Chinese part.
TEST(Outgoing, FramesOnTheWire) {
    const std::string chinese38 = toGbk(repeat("短", 38)).bytes();
    const std::string chinese40 = toGbk(repeat("信", 40)).bytes();
    struct Case {
        const char* what;
        Outgoing outgoing;
        std::string number, text;  // GBK, as the fields hold them
        std::string frames;        // after the message command
    };
    const Case cases[] = {
        {"empty number", Outgoing::ShortMessage, "", "hi", "\0hi\0"s},
        {"empty number, call", Outgoing::Call, "", "hi", "A\0"s},
        {"20 characters", Outgoing::ShortMessage, "0123456789*#01234567", "x", "0123456789*#01234567\0x\0"s},
        {"a call's A as byte 21", Outgoing::Call, "0123456789*#01234567", "x", "0123456789*#01234567A\0"s},
        {"a longer number is cut", Outgoing::Call, "0123456789*#012345678", "", "0123456789*#01234567A\0"s},
        {"80 bytes with Chinese and line breaks", Outgoing::ShortMessage, "#6*1", chinese38 + "a\r\nb",
         "#6*1\0"s + chinese38 + "a\r\nb\0"s},
        {"81 bytes cut inside a character", Outgoing::ShortMessage, "#6*1", "a" + chinese40,
         "#6*1\0"s + "a" + chinese40.substr(0, 79) + "\0"s},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Outgoings t;
        t.model.setText("ECalledID", GbkText(c.number));
        t.model.setText("MShortMess", GbkText(c.text));
        ASSERT_TRUE(t.send(c.outgoing));
        EXPECT_EQ(t.wire(), kCommand + c.frames);
        const bool call = c.outgoing == Outgoing::Call;
        const std::string done = call ? "呼叫完成" : "短信已发送";
        EXPECT_EQ(t.watching.calls, (Calls{call ? "status 2: 发起呼叫" : "status 2: 发送短信", "status 2: " + done,
                                           "message info 提示信息: " + done}));
        // The single message box came up after the port had been closed.
        EXPECT_EQ(t.watching.openAtMessage, std::vector<bool>{false});
        EXPECT_FALSE(t.link.isOpen());
    }
}

// When the command or number step fails, the error box comes before the failure text in panel 2.
// When the terminal refuses the text step, the panel text comes first and the refusal box follows.
// A reply of "e", the wrong ack or "O" to the text step all count as a refusal.
TEST(Outgoing, EveryFailureShowsItsMessageAndClosesThePort) {
    const std::string refused = "message error 错误信息: 被叫号错误";
    struct Case {
        Outgoing outgoing;
        const char* fault;
        Calls calls;  // after the panel's first text
    };
    const Case cases[] = {
        // The panel ends with the failure, not with what the job began with.
        {Outgoing::ShortMessage, "S_Mess:silence", {"message error 错误信息: 终端未能接通", "status 2: 短信发送失败"}},
        {Outgoing::Call, "S_Mess:wrong-ack", {"message error 错误信息: 终端未能接通", "status 2: 呼叫失败"}},
        {Outgoing::ShortMessage, "S_Mess_NUMBER:silence", {"message error 错误信息: 终端无回应", "status 2: 短信发送失败"}},
        {Outgoing::Call, "S_Mess_NUMBER:wrong-ack", {"message error 错误信息: 终端无回应", "status 2: 呼叫失败"}},
        {Outgoing::ShortMessage, "S_Mess_TEXT:silence", {"message error 错误信息: 终端无回应", "status 2: 短信发送失败"}},
        {Outgoing::ShortMessage, "S_Mess_TEXT:reply=e", {"status 2: 被叫号码错误", refused}},      // "e"
        {Outgoing::ShortMessage, "S_Mess_TEXT:wrong-ack", {"status 2: 被叫号码错误", refused}},   // "p"
        {Outgoing::ShortMessage, "S_Mess_TEXT:reply=O", {"status 2: 被叫号码错误", refused}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.fault);
        Outgoings t;
        t.fault(c.fault);
        EXPECT_FALSE(t.send(c.outgoing));
        Calls calls{c.outgoing == Outgoing::Call ? "status 2: 发起呼叫" : "status 2: 发送短信"};
        calls.insert(calls.end(), c.calls.begin(), c.calls.end());
        EXPECT_EQ(t.watching.calls, calls);
        EXPECT_EQ(t.watching.openAtMessage, std::vector<bool>{false});
        EXPECT_FALSE(t.link.isOpen());
    }
}

// When the port cannot be opened, the open error is the only shell call and nothing reaches the
// wire; firstLines is used because that message has more lines after the first.
TEST(Outgoing, APortThatCannotBeOpenedSendsNothing) {
    Outgoings t;
    setPortOverride(kPort, "/nonexistent/ttyZ");
    EXPECT_FALSE(t.send(Outgoing::ShortMessage));
    ASSERT_EQ(t.watching.calls.size(), 1u);
    EXPECT_EQ(firstLines(t.watching.calls)[0], "message error 错误信息: 打开串口COM5错误");
    EXPECT_FALSE(t.link.isOpen());
    EXPECT_EQ(t.wire(), "");
}

}  // namespace
}  // namespace tq
