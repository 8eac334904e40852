/*
 * Checks writing the settings to a simulated terminal: the commands on the wire, the progress and
 * status calls, and the phone book bytes laid out in sectors 1 and 2. Other tests check that bits
 * of sector 0 outside the layout's fields keep the terminal's own values, that a written model
 * reads back the same, and that calibration fields are written only from the unlocked test page. A
 * last table of failures checks the message, the single progress close, that no flush happens, and
 * how many sectors were stored.
 */
#include "programming/write_terminal.h"

#include <gtest/gtest.h>

#include "image/sector0_layout.h"
#include "programming/read_terminal.h"
#include "fake_system.h"
#include "terminal_fixture.h"

namespace tq {
namespace {

using namespace std::string_literals;

// The bits of sector 0 that a write may change: every field of the layout (the calibration
// fields only when asked), the time of the write included.
ParamImage coveredBits(bool calibration) {
    // Walks every member of every sector-0 field; for each byte of its width it ORs in the field's
    // mask, or 0xFF when the mask is zero. Calibration fields are skipped unless asked for. A
    // field with width 3, mask 0 and offset 10 covers bytes 10 to 12 whole.
    ParamImage mask{};
    layout::forEachMember(layout::sector0Fields(), [&](const layout::Field& f, int index) {
        if (f.calibration && !calibration) return;
        for (int i = 0; i < f.width; ++i)
            mask[static_cast<std::size_t>(f.offsetOf(index) + i)] |= f.mask != 0 ? f.mask : 0xFF;
    });
    return mask;
}

// Masks off the covered bits and requires the rest to match byte for byte; a byte covered by 0x0F
// must keep its top four bits. The ASSERT stops at the first byte that differs.
void expectUncoveredKept(const ParamImage& before, const ParamImage& after, bool calibration) {
    const ParamImage covered = coveredBits(calibration);
    for (std::size_t i = 0; i < before.size(); ++i)
        ASSERT_EQ(before[i] & ~covered[i], after[i] & ~covered[i]) << "byte " << i;
}

// A terminal with random bytes in every sector.
struct RandomTerminal : TerminalFixture {
    explicit RandomTerminal(unsigned seed) {
        // Sector s gets seed*10+s, so seed 2 fills sectors with seeds 20 to 27.
        for (int s = 0; s < 8; ++s) setSector(s, randomSector(seed * 10 + static_cast<unsigned>(s)));
    }
};

TEST(WriteTerminal, SendsSectorZeroThePhoneBookAndFlush) {
    RandomTerminal t(1);
    t.model.setCell("SGPhoneBook", 1, 51, gbk("李四"));
    t.model.setCell("SGPhoneBook", 2, 100, gbk("2005"));
    auto ctx = t.context();
    ASSERT_TRUE(writeTerminal(ctx));

    const std::string wire = t.wire();
    const std::string sector0 = "FL_E0\rW24C00001000\r";
    // A write first reads sector 0 back (R24C) before writing it, so the bytes no setting covers
    // come from the terminal.
    EXPECT_TRUE(wire.starts_with("Q\x91\r\x91GetVersion\rFL_E0\rR24C00001000\r" + sector0));
    // Sector 1's erase follows sector 0's write command, its 4096 data bytes and 8 further bytes.
    EXPECT_EQ(wire.find("FL_E1\rW24C00001000\r"), wire.find(sector0) + sector0.size() + 4096 + 8);
    EXPECT_TRUE(wire.ends_with("W_FLASH\rFLUSH\r"));
    // The write flushes exactly once, at the end.
    EXPECT_EQ(t.host.withTerminal([](sim::Terminal& s) { return s.flushes; }), 1);

    // The first seven shell calls belong to the handshake; two progress steps follow, then the
    // close and the status.
    const std::vector<std::string> tail(t.shell.calls.begin() + 7, t.shell.calls.end());  // after the handshake
    const std::vector<std::string> expected = {"progress 50", "progress 100", "progress close",
                                               "status 2: 写入数据完成"};
    EXPECT_EQ(tail, expected);
    EXPECT_FALSE(t.link.isOpen());
    // Timer 4 stays off when the write is not from the test page.
    EXPECT_FALSE(t.shell.timers[4]);

    // The grid as it stands, hint row included; bytes that hold no entry are zero.
    const ParamImage first = t.memorySector(1), second = t.memorySector(2);
    // Phone book rows are 80 bytes from byte 10 of each sector. Row 100 is the 50th row of sector
    // 2, at 10 + 49*80 = 3930, with its number 20 bytes in. Byte 4010 lies just past the 50th row.
    EXPECT_EQ(std::string(first.begin() + 10, first.begin() + 28), toGbk("姓名可输入20个字符").bytes());
    EXPECT_EQ(std::string(second.begin() + 10, second.begin() + 14), "\xC0\xEE\xCB\xC4");
    EXPECT_EQ(std::string(second.begin() + 3930 + 20, second.begin() + 3930 + 25), "2005"s + '\0');
    for (const ParamImage* s : {&first, &second}) {
        for (int i : {0, 9, 4010, 4095}) EXPECT_EQ((*s)[static_cast<std::size_t>(i)], 0) << i;
    }
    // The time of the write.
    const ParamImage written = t.memorySector(0);
    // Bytes 2115 to 2120 of sector 0 hold the time given by the fixture's write-time supplier.
    EXPECT_EQ(std::vector<int>(written.begin() + 2115, written.begin() + 2121),
              (std::vector<int>{0x07, 0xEA, 12, 12, 18, 45}));
}

TEST(WriteTerminal, BytesAndBitsNoSettingCoversStayAsThisTerminalHasThem) {
    // Without a read in this run, and after reading another terminal.
    for (bool readOtherFirst : {false, true}) {
        SCOPED_TRACE(readOtherFirst ? "after reading another terminal" : "no read in this run");
        SettingsModel model;
        AppState state;
        if (readOtherFirst) {
            RandomTerminal other(7);
            other.setSector(0, ParamImage{});  // every status bit clear
            auto ctx = TerminalContext{model, state, other.shell, other.link, std::string(kPort), {}, {}};
            ASSERT_TRUE(readTerminal(ctx));
        }
        RandomTerminal t(2);
        const ParamImage before = t.memorySector(0);
        // A fixed write-time supplier; the context used only for reading passes none.
        auto ctx = TerminalContext{model, state, t.shell, t.link, std::string(kPort), [] { return kWriteTime; }, {}};
        ASSERT_TRUE(writeTerminal(ctx));
        expectUncoveredKept(before, t.memorySector(0), false);
    }
}

TEST(WriteTerminal, WhatIsWrittenReadsBackAsTheSameSettings) {
    // The start-up settings with a few typed changes, into a terminal full of other bytes.
    SettingsModel written, readBack;
    AppState state;
    written.setText("E_username", gbk("车队一号"));
    written.setChecked("CB_ENC5", true);
    written.setValue("CB_CH9", 137);
    written.setValue("CB_SMess", 1);
    written.setText("EGroup7", gbk("13005678"));
    written.setText("GrpStart", gbk("0001200"));  // the start-up "0" reads back empty
    written.setText("GrpEnd", gbk("0009999"));
    written.setText("E_CTCSS", gbk("150.1"));
    written.setCell("SGPhoneBook", 1, 77, gbk("王五"));
    {
        RandomTerminal b(4);
        auto write = TerminalContext{written, state, b.shell, b.link, std::string(kPort), [] { return kWriteTime; }, {}};
        ASSERT_TRUE(writeTerminal(write));
        auto read = TerminalContext{readBack, state, b.shell, b.link, std::string(kPort), {}, {}};
        ASSERT_TRUE(readTerminal(read));
    }
    // Test-page, frame and grid settings are skipped; every other setting must match in text,
    // value and enabled state.
    for (const SettingDef& d : written.settings()) {
        if (d.page == SettingPage::Test || d.page == SettingPage::Frame || d.kind == Kind::Grid) continue;
        SCOPED_TRACE(d.name);
        EXPECT_EQ(toUtf8(written.text(d.name)), toUtf8(readBack.text(d.name)));
        EXPECT_EQ(written.value(d.name), readBack.value(d.name));
        EXPECT_EQ(written.enabled(d.name), readBack.enabled(d.name));
    }
    // Every cell of all 100 phone book rows must come back unchanged.
    for (int row = 1; row <= 100; ++row)
        for (int column = 1; column <= 3; ++column)
            ASSERT_EQ(written.cell("SGPhoneBook", column, row), readBack.cell("SGPhoneBook", column, row));
}

TEST(WriteTerminal, CalibrationOnlyFromTheUnlockedActiveTestPage) {
    struct Case {
        bool unlocked;
        Page page;
        bool calibrationWritten;
    };
    // Only the third case, unlocked and on the test page, may write the calibration fields.
    const Case cases[] = {{false, Page::Value, false}, {true, Page::Value, false}, {true, Page::Test, true}};
    for (const Case& c : cases) {
        // Tags each case with page*10+unlocked.
        SCOPED_TRACE(static_cast<int>(c.page) * 10 + c.unlocked);
        RandomTerminal t(5);
        const ParamImage before = t.memorySector(0);
        t.state.testUnlocked = c.unlocked;
        t.shell.page = c.page;
        t.model.setText("EUserLabel", gbk("BOARD-7"));
        auto ctx = t.context();
        ASSERT_TRUE(writeTerminal(ctx));
        const ParamImage after = t.memorySector(0);
        expectUncoveredKept(before, after, c.calibrationWritten);
        // EUserLabel lands at bytes 1845 to 1852 as "BOARD-7" plus a zero byte, and only when
        // calibration is written.
        EXPECT_EQ(std::string(after.begin() + 1845, after.begin() + 1853) == "BOARD-7"s + '\0', c.calibrationWritten);
        EXPECT_EQ(t.shell.timers[4], c.page == Page::Test);
    }
}

TEST(WriteTerminal, EachFailureEndsWithItsMessageAndWritesNoMoreThanItSays) {
    struct Case {
        const char* why;
        const char* fault;  // nullptr: no device behind the port
        const char* message;
        bool noticeBeforeMessage;
        // A failure before sector 0 is stored leaves all three sectors as they were, and a failure
        // at FL_E2 leaves sectors 0 and 1 stored.
        int sectorsStored;  // 0: none, 1: sector 0, 2: sectors 0 and 1
    };
    const Case cases[] = {
        {"no port", nullptr, "打开串口COM5错误", false, 0},
        {"no answer", "GetVersion:silence", "终端未能接通", true, 0},
        {"reading sector 0", "R24C00001000:disconnect=10", "读取数据失败", false, 0},
        {"writing sector 0", "W24C00001000:silence", "写入数据失败", true, 0},
        {"storing sector 0", "W_FLASH:silence", "写入数据失败", true, 0},
        {"phone book, second sector", "FL_E2:silence", "写入数据失败", true, 2},
    };
    FakeSystem system;  // the port's message lists the devices of a made-up machine, not of this one
    for (const Case& c : cases) {
        SCOPED_TRACE(c.why);
        RandomTerminal t(6);
        if (c.fault) t.fault(c.fault);
        else setPortOverride(kPort, "/nonexistent/ttyZ");
        std::array<ParamImage, 3> before;
        for (int s = 0; s < 3; ++s) before[static_cast<std::size_t>(s)] = t.memorySector(s);
        auto ctx = t.context();
        EXPECT_FALSE(writeTerminal(ctx));

        EXPECT_EQ(firstLines(t.shell.messages()), std::vector<std::string>{"错误信息: "s + c.message});
        // Finds the first message call and the progress close, so their order shows whether the
        // progress closed before the message appeared.
        const auto message = std::find_if(t.shell.calls.begin(), t.shell.calls.end(),
                                          [](const std::string& s) { return s.starts_with("message"); });
        const auto close = std::find(t.shell.calls.begin(), t.shell.calls.end(), "progress close");
        ASSERT_NE(close, t.shell.calls.end());
        EXPECT_EQ(close < message, c.noticeBeforeMessage);
        // The progress closes exactly once, whichever step failed.
        EXPECT_EQ(std::count(t.shell.calls.begin(), t.shell.calls.end(), "progress close"), 1);
        EXPECT_FALSE(t.link.isOpen());
        // No failure reaches the flush.
        EXPECT_EQ(t.host.withTerminal([](sim::Terminal& s) { return s.flushes; }), 0);
        // Sector s must differ from its snapshot exactly when s < sectorsStored; for the FL_E2
        // case sectors 0 and 1 change and 2 does not.
        for (int s = 0; s < 3; ++s)
            EXPECT_EQ(t.memorySector(s) != before[static_cast<std::size_t>(s)], s < c.sectorsStored) << s;
    }
}

}  // namespace
}  // namespace tq
