// What the test page reads back from the terminal: the receive gain, the battery measurement
// and the board label's acknowledgement, with their failures.
#include <gtest/gtest.h>

#include "test_page_fixture.h"
#include "testpage/board_label.h"
#include "testpage/calibration.h"

namespace tq {
namespace {

// The gain register 0x012C reads back as decimal 300 and battery 0x01EA as 490. Each request goes
// out as its name, the channel digit and a carriage return, in call order, and no message box is
// shown.
TEST(Readings, GainAndBatteryShowTheBigEndianReply) {
    TestPageFixture t;
    t.host.withTerminal([](sim::Terminal& term) {
        term.gains[1] = 0x012C;
        term.battery1 = 0x01EA;
    });
    t.enter();
    auto ctx = t.context();
    ASSERT_TRUE(sampleGain(ctx, 1));
    ASSERT_TRUE(calibrateBattery(ctx, 1));
    ASSERT_TRUE(calibrateBattery(ctx, 4));
    EXPECT_EQ(t.model.text("E_rec1").bytes(), "300");
    EXPECT_EQ(t.model.text("EBatt1").bytes(), "490");
    EXPECT_EQ(t.model.text("EBatt4").bytes(), "590");
    EXPECT_EQ(t.sent(), "GAIN1\rBA1\rBA4\r");
    EXPECT_TRUE(t.shell.messages().empty());
}

// Each fault spoils one reply, either the gain on channel 3 or the battery on channel 4. A fresh
// fixture per case keeps one fault from reaching the next case.
TEST(Readings, AMissingOrShortReplyIsNoDataAndChangesNothing) {
    for (const char* fault : {"GAIN:silence", "GAIN:short=1", "BA:short=1", "BA4:silence"}) {
        SCOPED_TRACE(fault);
        TestPageFixture t;
        t.fault(fault);
        t.enter();
        auto ctx = t.context();
        // The fault's prefix picks which of the two readings this case takes.
        const bool gain = std::string_view(fault).starts_with("GAIN");
        EXPECT_FALSE(gain ? sampleGain(ctx, 3) : calibrateBattery(ctx, 4));
        EXPECT_EQ(t.shell.messages(), std::vector<std::string>{"错误信息: 未取到数据"});
        // The field keeps the value it had after entry: "0" for the gain, empty for the battery.
        // The link stays open for later commands.
        EXPECT_EQ(t.model.text(gain ? "E_rec3" : "EBatt4").bytes(), gain ? "0" : "");
        EXPECT_TRUE(t.link.isOpen());
    }
}

TEST(Readings, TheLabelIsAcknowledgedOrRefused) {
    struct Case {
        const char* what;
        const char* fault;  // nullptr: none
        std::string label;  // GBK
        const char* message;
        std::string bytes;
    };
    // Ten ASCII bytes followed by one two-byte GBK character, so only the eleventh and twelfth
    // bytes are not ASCII.
    const std::string twelve = "ABCDEFGHIJ" + gbk("中").bytes();
    const Case cases[] = {
        {"written", nullptr, "14C3100001", "提示信息: 写入成功", "LA31344333313030303031\r"},
        {"wrong answer", "LA:wrong-ack", "14C3100001", "错误信息: 写入失败", "LA31344333313030303031\r"},
        {"no answer", "LA:silence", "14C3100001", "错误信息: 写入失败", "LA31344333313030303031\r"},
        {"Chinese", nullptr, gbk("标签").bytes(), "错误信息: 机芯标签只能包含ASCII字符", ""},
        {"cut inside a character", nullptr, "ABCDEFGHI" + gbk("中").bytes(), "错误信息: 机芯标签只能包含ASCII字符", ""},
        {"beyond ten bytes", nullptr, twelve, "提示信息: 写入成功", "LA4142434445464748494A\r"},
    };
    // Each label byte goes out as two hex digits after "LA": "14C3100001" becomes 31 34 43 33 31
    // 30 30 30 30 31. A label with non-ASCII bytes in its first ten is refused before anything is
    // sent. Bytes past the tenth are dropped.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        TestPageFixture t;
        if (c.fault) t.fault(c.fault);
        t.enter();
        t.model.setText("EUserLabel", GbkText(c.label));
        auto ctx = t.context();
        // The command reports success exactly when it shows the notice rather than the error box.
        EXPECT_EQ(writeBoardLabel(ctx), std::string(c.message).starts_with("提示信息"));
        EXPECT_EQ(t.shell.messages(), std::vector<std::string>{c.message});
        EXPECT_EQ(t.sent(), c.bytes);
    }
}

}  // namespace
}  // namespace tq
