/*
 * Exercises TSTestExit, which writes the leave sequence to the terminal, ends with the port closed
 * whether or not it was open before, starts timer 1 and stops timers 2 to 4. When the port cannot
 * be opened, it only switches timers and shows no message.
 */
#include "testpage/test_exit.h"

#include <gtest/gtest.h>

#include "terminal_fixture.h"

namespace tq {
namespace {

using namespace std::string_literals;

TEST(TestExit, SendsTheLeaveSequenceOnAPortItOpensAndClosesIt) {
    for (bool alreadyOpen : {false, true}) {
        TerminalFixture t;
        for (int timer : {2, 3, 4}) t.shell.timers[timer] = true;
        if (alreadyOpen) {
            ASSERT_TRUE(t.link.OpenCommPort(t.shell, kPort));
        }
        auto ctx = t.context();
        TSTestExit(ctx);
        // Waits until all five bytes of the leave sequence have arrived.
        ASSERT_TRUE(t.host.waitForTranscript(5, std::chrono::seconds(2)));
        EXPECT_EQ(t.wire(), "QQ\x91Q\x91"s);
        EXPECT_FALSE(t.link.isOpen());
        EXPECT_TRUE(t.shell.timers[1]);
        for (int timer : {2, 3, 4}) EXPECT_FALSE(t.shell.timers[timer]) << timer;
        EXPECT_TRUE(t.shell.messages().empty());
    }
}

TEST(TestExit, APortThatCannotBeOpenedIsPassedOverSilently) {
    // One device path does not exist and /dev/null is not a terminal, so opening fails in two
    // different ways.
    for (const char* device : {"/nonexistent/ttyZ", "/dev/null"}) {
        TerminalFixture t;
        setPortOverride(kPort, device);
        t.shell.timers[3] = true;
        auto ctx = t.context();
        TSTestExit(ctx);
        for (const std::string& call : t.shell.calls) EXPECT_TRUE(call.starts_with("timer")) << device << call;
        EXPECT_FALSE(t.shell.timers[3]);
        EXPECT_FALSE(t.link.isOpen());
    }
}

}  // namespace
}  // namespace tq
