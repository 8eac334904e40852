// Entering test mode (the password gate, the reset of the mode controls, "TEST\r" and its
// acknowledgement), Timer4's re-entry and the stepping of the test frequencies.
#include <gtest/gtest.h>

#include "fake_system.h"
#include "test_page_fixture.h"
#include "testpage/test_commands.h"

namespace tq {
namespace {

using namespace std::string_literals;

// Waits up to two seconds for the given byte count. It uses EXPECT rather than ASSERT, so on
// timeout the caller still compares whatever has arrived.
std::string waitForWire(TestPageFixture& t, std::size_t bytes) {
    EXPECT_TRUE(t.host.waitForTranscript(bytes, std::chrono::seconds(2)));
    return t.wire();
}

// Each case starts locked, with the test tab hidden and the menu page shown, and feeds one answer
// to the password prompt. Cancelling is silent, and a word that differs only in letter case is
// refused with a box.
TEST(TestMode, ThePasswordGateOpensThePageOnlyForTheRightWord) {
    struct Case {
        std::optional<std::string> typed;  // nullopt: cancelled
        bool unlocks;
        std::vector<std::string> messages;
    };
    const Case cases[] = {
        {std::nullopt, false, {}},
        {"rbypqlnljY", false, {"错误信息: 密码错误!"}},
        {"RBYPQLNLJY", true, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.typed.value_or("(cancelled)"));
        TestPageFixture t;
        t.state.testUnlocked = false;
        t.shell.testTab = false;
        t.shell.page = Page::Menu;
        t.shell.passwords.push_back(c.typed);
        auto ctx = t.context();
        EXPECT_EQ(TSTestEnter(ctx), c.unlocks);
        EXPECT_EQ(t.shell.messages(), c.messages);
        EXPECT_EQ(t.state.testUnlocked, c.unlocks);
        EXPECT_EQ(t.shell.testTab, c.unlocks);
        EXPECT_EQ(t.shell.page, c.unlocks ? Page::Test : Page::Menu);
        EXPECT_EQ(t.link.isOpen(), c.unlocks);
        // Unlocking sends TEST and a Bch, focuses the step edit and shows the frequency status.
        if (c.unlocks) {
            EXPECT_EQ(waitForWire(t, kEntryBytes.size()), kEntryBytes);
            EXPECT_EQ(t.shell.focused, "Estep");
            EXPECT_EQ(t.shell.status[2], "切换频率");
        } else {
            EXPECT_EQ(t.wire(), "");
        }
    }
}

TEST(TestMode, EnteringResetsTheModeControlsWithoutAWordToTheTerminal) {
    TestPageFixture t;
    t.observe();
    t.enter();
    t.model.setChecked("RB_DIGIT", true);
    t.model.setChecked("CB_EM", true);
    t.model.setChecked("CB_BER", true);
    // These sends prove the controls are live, so the reset during entry would have something to
    // send if it were not silenced.
    EXPECT_EQ(t.sent(), "MODED\rEM1\rBER1\r");
    auto ctx = t.context();
    ASSERT_TRUE(TSTestEnter(ctx));
    EXPECT_EQ(t.sent(), kEntryBytes);  // no "MODEA\r", "EM0\r" or "BER0\r"
    EXPECT_TRUE(t.model.checked("RB_ANA"));
    EXPECT_FALSE(t.model.checked("CB_EM"));
    EXPECT_FALSE(t.model.checked("CB_BER"));
    // The reset runs as a bulk update, which is over once entry returns.
    EXPECT_FALSE(t.state.bulkUpdate);
}

// The fixture already counts as unlocked, so entry runs from Channels. It sends TEST, and its Bch
// is refused with the box because the page is not Test. The page stays put, timer 4 stops, and the
// last shell call focuses Estep.
TEST(TestMode, AfterTheUnlockAnotherPageEntersButRefusesTheFrequencies) {
    TestPageFixture t;
    t.shell.page = Page::Channels;
    t.shell.timers[4] = true;
    auto ctx = t.context();
    EXPECT_TRUE(TSTestEnter(ctx));
    EXPECT_EQ(t.sent(), "TEST\r");
    EXPECT_EQ(t.shell.messages(), std::vector<std::string>{"错误信息: 未进入调试状态!"});
    EXPECT_TRUE(t.link.isOpen());
    EXPECT_EQ(t.shell.page, Page::Channels);
    EXPECT_FALSE(t.shell.timers[4]);
    EXPECT_EQ(t.shell.calls.end()[-1], "focus Estep");
}

// Silence and a wrong acknowledgement both close the link, after only TEST went out.
TEST(TestMode, WithoutTheAcknowledgementThePortClosesWithItsMessage) {
    for (const char* fault : {"TEST:silence", "TEST:wrong-ack"}) {
        SCOPED_TRACE(fault);
        TestPageFixture t;
        t.fault(fault);
        auto ctx = t.context();
        EXPECT_FALSE(TSTestEnter(ctx));
        EXPECT_EQ(t.shell.messages(), std::vector<std::string>{"错误信息: 无应答错误"});
        EXPECT_FALSE(t.link.isOpen());
        EXPECT_EQ(t.wire(), "TEST\r");
    }
    // When the port cannot be opened, only the first line of the message is compared, and it names
    // the port.
    TestPageFixture t;
    setPortOverride(kPort, "/nonexistent/ttyZ");
    auto ctx = t.context();
    EXPECT_FALSE(TSTestEnter(ctx));
    EXPECT_EQ(firstLines(t.shell.messages()), std::vector<std::string>{"错误信息: 打开串口COM5错误"});
}

// A busy terminal leaves timer 4 running, so the next tick tries again. Any other page stops it
// without sending.
TEST(TestMode, Timer4ReentersOnceAndOnlyOnTheTestPage) {
    struct Case {
        Page page;
        bool busy;
        std::string bytes;
        bool timerAfter;
    };
    const Case cases[] = {
        {Page::Test, false, std::string(kEntryBytes), false},
        {Page::Value, false, "", false},
        {Page::Test, true, "", true},  // a job holds the port: try again on the next tick
    };
    for (const Case& c : cases) {
        TestPageFixture t;
        t.shell.page = c.page;
        t.shell.timers[4] = true;
        t.state.terminalBusy = c.busy;
        auto ctx = t.context();
        reenterTestMode(ctx);
        EXPECT_EQ(t.sent(), c.bytes);
        EXPECT_EQ(t.shell.timers[4], c.timerAfter);
    }
}

// One fixture runs all cases, and each case resets the three edits. An up step from 8899999
// reaches 8999999, but 9000000 is refused. A down step from 125001 reaches 25001, but 25000 is
// refused. When either frequency would leave its range, neither edit moves and nothing is sent.
TEST(TestMode, SteppingMovesBothFrequenciesWithinTheRange) {
    struct Case {
        const char *tx, *rx, *step;
        Step direction;
        const char *txAfter, *rxAfter;  // nullptr: unchanged, nothing sent
    };
    const Case cases[] = {
        {"4000125", "4000125", "10000", Step::Up, "4100125", "4100125"},
        {"4000125", "4000125", "10000", Step::Down, "3900125", "3900125"},
        {"3000000", "8899999", "10000", Step::Up, "3100000", "8999999"},
        {"4000125", "8900000", "10000", Step::Up, nullptr, nullptr},
        {"4000125", "125001", "10000", Step::Down, "3900125", "25001"},
        {"4000125", "125000", "10000", Step::Down, nullptr, nullptr},
        {"100000", "4000125", "10000", Step::Down, nullptr, nullptr},  // below the transmit frequency
    };
    TestPageFixture t;
    t.enter();
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.rx) + (c.direction == Step::Up ? " up" : " down"));
        t.model.setText("Etxfreq0", GbkText(c.tx));
        t.model.setText("Erxfreq0", GbkText(c.rx));
        t.model.setText("Estep", GbkText(c.step));
        auto ctx = t.context();
        EXPECT_EQ(stepTestFrequencies(ctx, c.direction), c.txAfter != nullptr);
        EXPECT_EQ(t.model.text("Etxfreq0").bytes(), c.txAfter ? c.txAfter : c.tx);
        EXPECT_EQ(t.model.text("Erxfreq0").bytes(), c.rxAfter ? c.rxAfter : c.rx);
        // The expected bytes are the Bch command built from the edits after they moved.
        EXPECT_EQ(t.sent(), c.txAfter ? testCommandText(t.model, "Bch") : "");
    }

    // Outside test mode the step still moves the edits; its Bch says why nothing was sent.
    t.shell.page = Page::Value;
    auto ctx = t.context();
    // The step still returns true and the edits move. Its Bch is refused on the Value page, so
    // nothing goes out.
    EXPECT_TRUE(stepTestFrequencies(ctx, Step::Up));
    EXPECT_EQ(t.shell.messages().back(), "错误信息: 未进入调试状态!");
    EXPECT_EQ(t.sent(), "");
}

}  // namespace
}  // namespace tq
