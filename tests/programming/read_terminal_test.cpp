#include "programming/read_terminal.h"

#include <gtest/gtest.h>

#include "image/field_codes.h"
#include "fake_system.h"
#include "terminal_fixture.h"

namespace tq {
namespace {

using namespace std::string_literals;

void put24(ParamImage& s, int offset, std::uint32_t code) { codes::putBigEndian(bytesAt(s, offset, 3), code); }

// Sector 0: a few settings, three standby groups (the look-ups' targets), and two menu switches
// whose companions the window enables.
ParamImage settingsSector() {
    ParamImage s{};
    put24(s, 2089, 10035678);     // IndStart
    put24(s, 2095, 12345);        // GrpStart, plain scheme (CB_SMess 0 at 2108)
    put(s, 76 + 6, "\xB5\xF7\xB6\xC8");  // EChName1 "调度"
    put24(s, 908 + 20 * 2, 1200);  // EGroup3, no name
    put24(s, 908 + 20 * 4, 1500);  // EGroup5 "车队"
    put(s, 908 + 20 * 4 + 4, "\xB3\xB5\xB6\xD3");
    s[1708] = 0x04;  // CB_Scan on: CB_SSelect enabled
    s[1709] = 0x20;  // CB_SideKeyS on: CB_SideKey enabled
    return s;
}

// Phone book: rows 1 and 2 share a number (the first wins); row 51 is the first of sector 2.
ParamImage phoneBook(int sector) {
    ParamImage s{};
    if (sector == 1) {
        put(s, 10, "\xD5\xC5\xC8\xFD");  // 张三
        put(s, 30, "13800001111");
        put(s, 50, "office");
        put(s, 90, "duplicate");
        put(s, 110, "13800001111");
        put(s, 170, "A123456789012345678Z");  // a name of 20 bytes, no terminating zero
        put(s, 190, "300");
    } else {
        put(s, 10, "\xC0\xEE\xCB\xC4");  // 李四 at row 51
        put(s, 30, "2005");
    }
    return s;
}

ParamImage inbox() {
    ParamImage s{};
    put(s, 10, "\x13\x80\x00\x01\x11\x1F"s);  // 13800001111: 张三
    s[20] = '1';                             // to group 1500: "G1", 车队
    put(s, 21, "1500");
    put(s, 30, "hello");
    put(s, 110, "\x12\x3F\x45");  // 123, the F ends it
    s[120] = '0';
    put(s, 121, "12a4");  // a letter among the first eight: no name
    s[220] = '0';         // calling number all zero: shown empty
    put(s, 221, "2005");
    return s;
}

ParamImage outbox() {
    ParamImage s{};
    const std::pair<std::uint8_t, const char*> marks[] = {
        {0x31, "1200"}, {0xB1, "1200"}, {0xB0, "2005"}, {0x80, "2005"}, {0x30, "300"}};
    for (int k = 0; k < 5; ++k) {
        s[static_cast<std::size_t>(10 + 100 * k)] = marks[k].first;
        put(s, 11 + 100 * k, marks[k].second);
    }
    return s;
}

ParamImage drafts() {
    ParamImage s{};
    put(s, 10, "#6*1500");
    put(s, 110, "#6*1200");
    put(s, 210, "2005");
    return s;
}

ParamImage dialled() {
    ParamImage s{};
    const std::pair<std::uint8_t, const char*> marks[] = {{0x70, "300"}, {0xF0, "300"}, {0xF1, "1500"}, {0x30, "2005"}};
    for (int k = 0; k < 4; ++k) {
        s[static_cast<std::size_t>(10 + 20 * k)] = marks[k].first;
        put(s, 11 + 20 * k, marks[k].second);
    }
    return s;
}

ParamImage calls() {
    ParamImage s{};
    put(s, 10, "\x20\x05\xFF");  // answered from 2005, to our group 1200
    s[20] = '1';
    put(s, 21, "1200");
    put(s, 2010, "300x");  // missed: the plain value 300 still finds a name
    put(s, 2030, "300abc");
    return s;
}

struct Memory : TerminalFixture {
    Memory() {
        setSector(0, settingsSector());
        setSector(1, phoneBook(1));
        setSector(2, phoneBook(2));
        setSector(3, inbox());
        setSector(4, outbox());
        setSector(5, dialled());
        setSector(6, calls());
        setSector(7, drafts());
    }
};

std::string cell(const SettingsModel& m, const char* grid, int column, int row) {
    return toUtf8(m.cell(grid, column, row));
}

TEST(ReadTerminal, FillsTheSettingsAndEveryGridAsTheTerminalHoldsThem) {
    Memory t;
    auto ctx = t.context();
    ASSERT_TRUE(readTerminal(ctx));

    EXPECT_EQ(t.wire(), "Q\x91GetVersion\rFL_E0\rR24C00001000\rFL_E1\rR24C00001000\rFL_E2\rR24C00001000\r"
                        "FL_E3\rR24C00001000\rFL_E4\rR24C00001000\rFL_E7\rR24C00001000\r"
                        "FL_E5\rR24C00001000\rFL_E6\rR24C00001000\r"s);
    const std::vector<std::string> tail(t.shell.calls.begin() + 7, t.shell.calls.end());  // after the handshake
    const std::vector<std::string> expected = {
        "progress 12", "progress 24", "progress 36", "progress 48", "progress 60", "progress 72",
        "progress 84", "progress 96", "progress 100", "progress close", "status 2: 读取数据完成"};
    EXPECT_EQ(tail, expected);
    EXPECT_FALSE(t.link.isOpen());
    EXPECT_FALSE(t.state.bulkUpdate);

    EXPECT_EQ(toUtf8(t.model.text("IndStart")), "13005678");
    EXPECT_EQ(toUtf8(t.model.text("GrpStart")), "0012345");
    EXPECT_EQ(toUtf8(t.model.text("EChName1")), "调度");
    EXPECT_TRUE(t.model.enabled("CB_SSelect"));
    EXPECT_TRUE(t.model.enabled("CB_SideKey"));
    EXPECT_FALSE(t.model.enabled("CB_LeftKey"));

    struct Cell {
        const char* grid;
        int column, row;
        const char* shown;
    };
    const Cell cells[] = {
        {"SGPhoneBook", 1, 1, "张三"}, {"SGPhoneBook", 2, 1, "13800001111"}, {"SGPhoneBook", 3, 1, "office"},
        {"SGPhoneBook", 1, 3, "A123456789012345678Z"}, {"SGPhoneBook", 1, 51, "李四"},
        // Inbox: BCD calling number and its name, kind "1" labels "G" and looks among groups.
        {"SGInbox", 0, 1, "G1"}, {"SGInbox", 1, 1, "hello"}, {"SGInbox", 2, 1, "13800001111"},
        {"SGInbox", 3, 1, "张三"}, {"SGInbox", 4, 1, "1500"}, {"SGInbox", 5, 1, "车队"},
        {"SGInbox", 0, 2, "2"}, {"SGInbox", 2, 2, "123"}, {"SGInbox", 5, 2, ""},
        {"SGInbox", 2, 3, ""}, {"SGInbox", 3, 3, ""}, {"SGInbox", 5, 3, "李四"},
        // Outbox marks: 0x31 and 0xB1 "G" and a group, 0xB0 "V" and the phone book, 0x80 "V" and no name.
        {"SGOutbox", 0, 1, "G1"}, {"SGOutbox", 3, 1, "第3组组呼"}, {"SGOutbox", 0, 2, "G2"},
        {"SGOutbox", 3, 2, "第3组组呼"}, {"SGOutbox", 0, 3, "V3"}, {"SGOutbox", 3, 3, "李四"},
        {"SGOutbox", 0, 4, "V4"}, {"SGOutbox", 3, 4, ""}, {"SGOutbox", 0, 5, "5"},
        {"SGOutbox", 3, 5, "A123456789012345678Z"},
        // Drafts: "#6*" and a group number, else an individual; no row labels.
        {"SGDraft", 2, 1, "#6*1500"}, {"SGDraft", 3, 1, "车队"}, {"SGDraft", 3, 2, "第3组组呼"},
        {"SGDraft", 3, 3, "李四"}, {"SGDraft", 0, 3, "3"},
        // Dialled: "T" before "V", "G" before both.
        {"SGCallOut", 0, 1, "T1"}, {"SGCallOut", 0, 2, "T2"}, {"SGCallOut", 0, 3, "G3"},
        {"SGCallOut", 2, 3, "车队"}, {"SGCallOut", 0, 4, "4"}, {"SGCallOut", 2, 4, "李四"},
        {"SGCallIn", 0, 1, "G1"}, {"SGCallIn", 1, 1, "2005"}, {"SGCallIn", 2, 1, "李四"},
        {"SGCallIn", 3, 1, "1200"}, {"SGCallIn", 4, 1, "第3组组呼"}, {"SGCallIn", 1, 2, ""},
        {"SGNR_Call", 1, 1, "300x"}, {"SGNR_Call", 2, 1, "A123456789012345678Z"},
        {"SGNR_Call", 2, 2, "A123456789012345678Z"}, {"SGNR_Call", 0, 2, "2"},
    };
    for (const Cell& c : cells)
        EXPECT_EQ(cell(t.model, c.grid, c.column, c.row), c.shown) << c.grid << " " << c.column << "," << c.row;
}

TEST(ReadTerminal, OnTheTestPageHandsOverOnceTheFlagIsDown) {
    for (Page page : {Page::Value, Page::Test}) {
        Memory t;
        t.shell.page = page;
        int handedOver = 0;
        auto ctx = t.context();
        ctx.hooks.readEndedOnTestPage = [&] {
            EXPECT_FALSE(t.state.bulkUpdate);
            EXPECT_EQ(t.shell.calls.back(), "status 2: 读取数据完成");
            ++handedOver;
        };
        ASSERT_TRUE(readTerminal(ctx));
        EXPECT_EQ(handedOver, page == Page::Test ? 1 : 0);
    }
}

TEST(ReadTerminal, EachFailureEndsWithItsMessageAndLeavesWhatCameBefore) {
    struct Case {
        const char* why;
        const char* fault;  // nullptr: no device behind the port
        const char* message;
        bool settingsShown, phoneBookShown;
    };
    const Case cases[] = {
        {"no port", nullptr, "打开串口COM5错误", false, false},
        {"no answer", "GetVersion:silence", "终端未能接通", false, false},
        {"another terminal", "GetVersion:wrong-version=XY350", "终端类型错误", false, false},
        {"sector 0", "FL_E0:silence", "读取数据失败", false, false},
        {"sector 0 cut short", "R24C00001000:short=100", "读取数据失败", false, false},
        {"outbox", "FL_E4:wrong-ack", "读取数据失败", true, true},
    };
    FakeSystem system;  // the port's message lists the devices of a made-up machine, not of this one
    for (const Case& c : cases) {
        SCOPED_TRACE(c.why);
        Memory t;
        if (c.fault) t.fault(c.fault);
        else setPortOverride(kPort, "/nonexistent/ttyZ");
        t.model.setCell("SGOutbox", 1, 1, gbk("earlier"));
        auto ctx = t.context();
        EXPECT_FALSE(readTerminal(ctx));

        EXPECT_EQ(firstLines(t.shell.messages()), std::vector<std::string>{"错误信息: "s + c.message});
        EXPECT_FALSE(t.shell.progressVisible);
        EXPECT_FALSE(t.link.isOpen());
        EXPECT_FALSE(t.state.bulkUpdate);
        EXPECT_EQ(toUtf8(t.model.text("EChName1")) == "调度", c.settingsShown);
        EXPECT_EQ(cell(t.model, "SGPhoneBook", 1, 51), c.phoneBookShown ? "李四" : "");
        EXPECT_EQ(cell(t.model, "SGInbox", 1, 1), c.phoneBookShown ? "hello" : "");
        EXPECT_EQ(cell(t.model, "SGOutbox", 1, 1), "earlier");
        EXPECT_NE(t.shell.status[2], "读取数据完成");
    }
}

}  // namespace
}  // namespace tq
