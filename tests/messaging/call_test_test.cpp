/*
 * Tests for the call test. Starting it stops timer 1 and runs timer 2, and each tick sends one
 * message-command cycle on the port that is already open. The cycles alternate between a call
 * (action A) and a hang-up (action B). Status panel 0 shows which step is running and, on failure,
 * why. The fixture opens the port and starts the test; tick() clears the transcript and the call
 * log, runs one cycle, and returns the bytes written.
 */
#include "messaging/call_test.h"

#include <gtest/gtest.h>

#include "terminal_fixture.h"

namespace tq {
namespace {

using namespace std::string_literals;
using Calls = std::vector<std::string>;

// The letter that picks the action and a NUL follow these bytes.
const std::string kCycle = "Q\x91Q\x91\x91S_Mess\r#6*0000090"s;  // up to the action letter

// The port open as test mode leaves it, Timer2 running.
struct CallTest : ::testing::Test, TerminalFixture {
    CallTest() {
        EXPECT_TRUE(link.OpenCommPort(shell, kPort));
        startCallTest(shell);
    }
    // One tick: what went on the wire, the shell's calls in `shell.calls`.
    std::string tick() {
        host.clearTranscript();
        shell.calls.clear();
        auto ctx = context();
        callTestTick(ctx);
        return wire();
    }
};

TEST_F(CallTest, TheButtonStopsTheBannerAndStartsTheTest) {
    EXPECT_FALSE(shell.timers[1]);
    EXPECT_TRUE(shell.timers[2]);
}

TEST_F(CallTest, FirstCycleCallsSecondHangsUpOnTheOpenPort) {
    EXPECT_EQ(tick(), kCycle + "A\0"s);
    // A successful call cycle writes the call text to panel 0 twice; a hang-up writes its text
    // once.
    EXPECT_EQ(shell.calls, (Calls{"status 0: 呼叫", "status 0: 呼叫"}));
    EXPECT_EQ(tick(), kCycle + "B\0"s);
    EXPECT_EQ(shell.calls, Calls{"status 0: 挂机"});
    EXPECT_TRUE(link.isOpen());
    const auto numbers = host.withTerminal([](sim::Terminal& t) {
        std::vector<std::string> n;
        for (const auto& m : t.messages) n.push_back(m.number);
        return n;
    });
    // The terminal stores the fixed number with the action letter appended.
    EXPECT_EQ(numbers, (std::vector<std::string>{"#6*0000090A", "#6*0000090B"}));
}

TEST_F(CallTest, AFailedCycleSaysWhyInPanelZeroAndTheNextTriesAgain) {
    fault("S_Mess:silence@1");
    tick();
    // The failing step's text replaces the cycle's text in panel 0. The next tick is still a
    // hang-up and the third calls again, so the phase alternates even after a failure.
    EXPECT_EQ(shell.calls, (Calls{"status 0: 呼叫", "status 0: 终端未能接通"}));
    fault("S_Mess_NUMBER:silence@1");
    tick();
    EXPECT_EQ(shell.calls, (Calls{"status 0: 挂机", "status 0: 终端无回应"}));
    EXPECT_EQ(tick(), kCycle + "A\0"s);
    EXPECT_EQ(shell.calls, (Calls{"status 0: 呼叫", "status 0: 呼叫"}));
    EXPECT_TRUE(shell.timers[2]);
    EXPECT_TRUE(link.isOpen());
}

// While TerminalBusy holds the state, a tick writes nothing, calls nothing and leaves
// callTestPhase set.
TEST_F(CallTest, SkipsWhileAJobHoldsThePortAndNeverOpensOne) {
    {
        TerminalBusy busy(state);
        EXPECT_EQ(tick(), "");
        EXPECT_TRUE(shell.calls.empty());
        EXPECT_TRUE(state.callTestPhase);
    }
    link.CloseCommPort();  // as a button's job leaves it
    // A closed port is not reopened: the call fails with the not-connected text and nothing is
    // written.
    EXPECT_EQ(tick(), "");
    EXPECT_EQ(shell.calls, (Calls{"status 0: 呼叫", "status 0: 终端未能接通"}));
    EXPECT_FALSE(link.isOpen());
}

}  // namespace
}  // namespace tq
