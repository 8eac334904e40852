// The test page's commands on the wire: every row of the command and calibration tables, the
// guards that refuse them, and the bulk updates that must not reach the terminal.
#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <functional>

#include "paramfile/param_file_ops.h"
#include "programming/read_terminal.h"
#include "test_page_fixture.h"
#include "testpage/bit_error_display.h"
#include "testpage/board_label.h"
#include "testpage/calibration.h"
#include "testpage/test_commands.h"

namespace tq {
namespace {

using namespace std::string_literals;
using Action = std::function<void(TestPageFixture&, TerminalContext&)>;

// Builds a name in the system temp directory from the process id, so test processes running at
// once do not share a file. The destructor deletes it even when an assertion ends the test early.
struct TempFile {
    std::string path = (std::filesystem::temp_directory_path() /
                        ("tq350-testpage-" + std::to_string(::getpid()) + ".ini")).string();
    ~TempFile() { std::filesystem::remove(path); }
};

// Runs the named control's command and discards its outcome. The two helpers below change a
// setting instead, so the observed change rules decide what gets sent.
Action press(const char* control) {
    return [control](TestPageFixture&, TerminalContext& ctx) { (void)runTestCommand(ctx, control); };
}
Action setValue(const char* name, int value) {
    return [name, value](TestPageFixture& t, TerminalContext&) { t.model.setValue(name, value); };
}
Action setText(const char* name, const char* text) {
    return [name, text](TestPageFixture& t, TerminalContext&) { t.model.setText(name, GbkText(text)); };
}
// Runs both actions in order on the same fixture and context.
Action then(Action first, Action second) {
    return [first, second](TestPageFixture& t, TerminalContext& ctx) {
        first(t, ctx);
        second(t, ctx);
    };
}

TEST(TestCommands, EveryRowSendsItsBytesAndShowsItsStatus) {
    // act runs first; then the bytes that reached the terminal and the text in status slot 2 are
    // compared.
    struct Row {
        const char* what;
        Action act;
        std::string bytes;
        const char* status;  // nullptr: none
    };
    // Worked formats: for Bch, 4100125 becomes 3E901D and an empty receive becomes 000000. CE_lm2
    // at 200 sends LM2 then 00C8. For hp the prefix is PWR1 and for lp PWR0, then the index and
    // four hex digits, with 300 held to 00FF. CE_mic and CE_voc send decimal. CE_DELAY at 171
    // sends an unpadded AB. CE_WAVE at 1500 sends 05DC.
    const Row rows[] = {
        {"B_TXMD", press("B_TXMD"), "TXMD\r", "信令发射"},
        {"B_TXAD", press("B_TXAD"), "TXAD\r", "语音发射"},
        {"B_CTCSS", press("B_CTCSS"), "TXCTC\r", "亚音频发射"},
        {"B_RXAD", press("B_RXAD"), "RXAD\r", "语音接收"},
        {"B_TCLOSE", press("B_TCLOSE"), "MUTE\r", "关闭测试"},
        {"B_DTMF", press("B_DTMF"), "TXDD\r", "DTMF测试"},
        {"B_TALK", press("B_TALK"), "TALK\r", "双工测试"},
        {"Bch, defaults", press("Bch"), "FRE3D097D3D097D\r", "切换频率"},
        {"Bch, empty receive", then(then(setText("Etxfreq0", "4100125"), setText("Erxfreq0", "")), press("Bch")),
         "FRE3E901D000000\r", "切换频率"},
        {"RB_DIGIT", setValue("RB_DIGIT", 1), "MODED\r", "数字模式"},
        {"RB_ANA", setValue("RB_ANA", 1), "MODEA\r", "模拟模式"},
        {"CB_EM on", setValue("CB_EM", 1), "EM1\r", "加重设置"},
        {"CB_EM off", setValue("CB_EM", 0), "EM0\r", "加重设置"},
        {"CE_lm2", setValue("CE_lm2", 200), "LM200C8\r", "设置接收通带"},
        {"CE_bl0", setValue("CE_bl0", 1), "PH00001\r", "平衡调节"},
        {"CE_dp4", setValue("CE_dp4", 65535), "PPD4FFFF\r", "信令频偏"},
        {"CE_ap1", setValue("CE_ap1", 16), "PPA10010\r", "语音频偏"},
        {"CE_hp3", setValue("CE_hp3", 1000), "PWR1303E8\r", "设置发射功率"},
        {"CE_hp0 clamps to 255", setValue("CE_hp0", 300), "PWR1000FF\r", "设置发射功率"},
        {"CE_lp4", setValue("CE_lp4", 2), "PWR040002\r", "设置发射功率"},
        {"Ebf", setValue("Ebf", 4095), "BF0FFF\r", "设置基准频率"},
        {"CE_mic", setValue("CE_mic", 15), "VR215\r", "设置MIC放大"},
        {"CE_voc", setValue("CE_voc", 3), "VR33\r", "设置语音放大"},
        {"CE_DELAY", setValue("CE_DELAY", 171), "DAB\r", "设置两点调制延时"},
        {"CE_WAVE", setValue("CE_WAVE", 1500), "WV05DC\r", "设置正弦波频率"},
        {"CB_BER on", setValue("CB_BER", 1), "BER1\r", "读取误码率"},
        {"CB_SWAutoAdj while CB_BER on", setValue("CB_SWAutoAdj", 1), "BER1\r", "读取误码率"},
        {"CB_BER off", setValue("CB_BER", 0), "BER0\r", "停止误码率读取"},
        {"B_G2", [](TestPageFixture&, TerminalContext& ctx) { EXPECT_TRUE(sampleGain(ctx, 2)); }, "GAIN2\r", nullptr},
        {"B_Batt4", [](TestPageFixture&, TerminalContext& ctx) { EXPECT_TRUE(calibrateBattery(ctx, 4)); }, "BA4\r",
         nullptr},
        {"B_WLABEL, default", [](TestPageFixture&, TerminalContext& ctx) { EXPECT_TRUE(writeBoardLabel(ctx)); },
         "LA31344333313030303031\r", nullptr},
        {"B_WLABEL, 3 characters",
         then(setText("EUserLabel", "A1z"),
              [](TestPageFixture&, TerminalContext& ctx) { EXPECT_TRUE(writeBoardLabel(ctx)); }),
         "LA41317A" + std::string(14, '0') + "\r", nullptr},
    };
    // All rows share this fixture, so state carries over. The CB_SWAutoAdj row sends BER1 only
    // because the row before left CB_BER on.
    TestPageFixture t;
    t.observe();
    t.enter();
    for (const Row& row : rows) {
        SCOPED_TRACE(row.what);
        // Cleared per row, so a row that sets no status must leave the slot empty.
        t.shell.status[2].clear();
        auto ctx = t.context();
        row.act(t, ctx);
        EXPECT_EQ(t.sent(), row.bytes);
        EXPECT_EQ(t.shell.status[2], row.status ? row.status : "");
    }
    // No command in the table closed the link.
    EXPECT_TRUE(t.link.isOpen());
}

// CB_EM shows one status before sending and another after. B_TCLOSE is refused while the port is
// closed, yet it still starts timer 1, stops timer 2 and shows the box.
TEST(TestCommands, ModeControlsShowTheirStatusBeforeSendingAndTheCloseButtonStopsTheCallTest) {
    TestPageFixture t;
    t.observe();
    t.enter();
    t.model.setChecked("CB_EM", true);
    EXPECT_EQ(t.shell.calls, (std::vector<std::string>{"status 2: 设置加重", "status 2: 加重设置"}));
    // Each timer starts in the opposite state, so the test can see the close button switch them.
    t.shell.timers[1] = false;
    t.shell.timers[2] = true;
    t.link.CloseCommPort();
    auto ctx = t.context();
    EXPECT_EQ(runTestCommand(ctx, "B_TCLOSE"), CommandOutcome::Refused);
    EXPECT_TRUE(t.shell.timers[1]);
    EXPECT_FALSE(t.shell.timers[2]);
    EXPECT_EQ(t.shell.messages().back(), "错误信息: 未进入调试状态!");
}

// Commands that need only an open port still run on another page. Page-bound buttons refuse with
// one box. Value changes refuse in silence, and under a bulk update nothing is sent and no box
// appears.
TEST(TestCommands, GuardsRefuseWithTheirBoxOrInSilence) {
    enum class Setup { PortClosed, OtherPage, Bulk };
    struct Case {
        const char* what;
        Setup setup;
        Action act;
        bool box;           // "未进入调试状态!"
        std::string bytes;  // what goes out nevertheless
    };
    const Case cases[] = {
        {"B_TXMD, port closed", Setup::PortClosed, press("B_TXMD"), true, ""},
        {"B_TXMD needs only the port", Setup::OtherPage, press("B_TXMD"), false, "TXMD\r"},
        {"B_TALK, other page", Setup::OtherPage, press("B_TALK"), true, ""},
        {"Bch, other page", Setup::OtherPage, press("Bch"), true, ""},
        {"RB_DIGIT, other page", Setup::OtherPage, setValue("RB_DIGIT", 1), false, ""},
        {"CE_hp0, other page", Setup::OtherPage, setValue("CE_hp0", 9), false, ""},
        {"CE_WAVE, bulk update", Setup::Bulk, setValue("CE_WAVE", 1500), false, ""},
        {"CB_BER, bulk update", Setup::Bulk, setValue("CB_BER", 1), false, ""},
        {"B_G0, other page", Setup::OtherPage,
         [](TestPageFixture&, TerminalContext& ctx) { EXPECT_FALSE(sampleGain(ctx, 0)); }, true, ""},
        {"B_Batt1, port closed", Setup::PortClosed,
         [](TestPageFixture&, TerminalContext& ctx) { EXPECT_FALSE(calibrateBattery(ctx, 1)); }, true, ""},
        {"B_WLABEL, port closed", Setup::PortClosed,
         [](TestPageFixture&, TerminalContext& ctx) { EXPECT_FALSE(writeBoardLabel(ctx)); }, true, ""},
        {"B_WLABEL needs only the port", Setup::OtherPage,
         [](TestPageFixture&, TerminalContext& ctx) { EXPECT_TRUE(writeBoardLabel(ctx)); }, false,
         "LA31344333313030303031\r"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        TestPageFixture t;
        t.observe();
        // PortClosed skips entry, so the link is never opened.
        if (c.setup != Setup::PortClosed) t.enter();
        if (c.setup == Setup::OtherPage) t.shell.page = Page::Value;
        std::optional<BulkUpdate> bulk;
        // The BulkUpdate object lives on the shared state for the whole action. It is destroyed
        // before the checks, which ends the bulk update.
        if (c.setup == Setup::Bulk) bulk.emplace(t.state);
        auto ctx = t.context();
        c.act(t, ctx);
        bulk.reset();
        EXPECT_EQ(t.sent(), c.bytes);
        const auto messages = t.shell.messages();
        // Counts the box exactly: a refusal shows it once, and a silent refusal never shows it.
        EXPECT_EQ(std::count(messages.begin(), messages.end(), "错误信息: 未进入调试状态!"), c.box ? 1 : 0);
    }
}

// Without entry the link is closed. Checking one radio button still unchecks its partner, but
// makes no shell call: no status and no send.
TEST(TestCommands, ARadioButtonOutsideTestModeStillSwitches) {
    TestPageFixture t;
    t.observe();
    t.model.setChecked("RB_DIGIT", true);
    EXPECT_TRUE(t.model.checked("RB_DIGIT"));
    EXPECT_FALSE(t.model.checked("RB_ANA"));
    EXPECT_TRUE(t.shell.calls.empty());
}

TEST(TestCommands, NothingReachesTheTerminalWhileAFileLoadsOrAReadFillsTheSettings) {
    TempFile file;
    {
        // A separate model and shell save five values of 7, so the later load has something to
        // change on the observed page.
        SettingsModel other;
        for (const char* name : {"CE_lm1", "CE_hp2", "Ebf", "CE_mic", "CE_DELAY"}) other.setValue(name, 7);
        RecordingShell saving;
        saving.files.push_back(file.path);
        ASSERT_EQ(saveParamFile(other, saving), FileOutcome::Done);
    }
    TestPageFixture t;
    t.observe();
    t.enter();
    t.shell.files.push_back(file.path);
    // The load runs with the change rules installed and test mode entered. The value arrives, yet
    // no command goes out.
    ASSERT_EQ(loadParamFile(t.model, t.state, t.shell), FileOutcome::Done);
    EXPECT_EQ(t.model.value("CE_hp2"), 7);
    EXPECT_EQ(t.sent(), "");

    ParamImage s0;
    s0.fill(0x21);  // every calibration value becomes something else
    // Writes the sector into the simulated terminal. Clearing its log leaves only what the read
    // itself sends.
    t.setSector(0, s0);
    t.host.withTerminal([](sim::Terminal& term) { term.log.clear(); });
    auto ctx = t.context();
    ASSERT_TRUE(readTerminal(ctx));
    // The read did replace the loaded value, so the change rules had a change to react to.
    EXPECT_NE(t.model.value("CE_lm1"), 7);
    // Every logged token must be one the read itself issues. A test command slipping through fails
    // here and prints the token.
    for (const std::string& token : t.host.withTerminal([](sim::Terminal& term) { return term.log; }))
        EXPECT_TRUE(token == "Q\x91" || token == "GetVersion" || token.starts_with("FL_E") || token == "R24C00001000")
            << token;
}

}  // namespace
}  // namespace tq
