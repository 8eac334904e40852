/*
 * Runs the sms and call commands against a simulated terminal and reads back the frames it
 * received. Each run gets --com with the fixture's port appended after its own arguments. The
 * tests cover the GBK encoding of texts with CR LF line breaks, and a terminal that refuses or
 * stays silent (exit 1). They also cover a table of inputs refused as usage errors (exit 2), for
 * which nothing reaches the wire.
 */
#include <gtest/gtest.h>

#include "cli_run.h"
#include "terminal_fixture.h"
#include "text/gbk_text.h"

namespace tq {
namespace {

using namespace std::string_literals;

std::string repeat(std::string_view s, int n) {
    std::string out;
    for (int i = 0; i < n; ++i) out += s;
    return out;
}

struct MessageCommands : ::testing::Test {
    // Takes the arguments by value so the appended --com does not touch the caller's vector.
    CliOutcome run(std::vector<std::string> args) {
        args.push_back("--com");
        args.push_back(std::string(kPort));
        return runCli(args);
    }
    std::vector<sim::MessageFrames> received() {
        return terminal.host.withTerminal([](sim::Terminal& t) { return t.messages; });
    }
    TerminalFixture terminal;
};

TEST_F(MessageCommands, SmsSendsTheTextInGbkWithTheWindowsLineBreaks) {
    // "短" is 2 bytes in GBK: 39 × 2 = 78, plus CR LF makes 80, the largest text accepted. The
    // table below shows 40 copies giving 82 bytes, which is refused.
    const std::string text = repeat("短", 39) + "\n";  // 80 bytes once the break is CR LF
    CliOutcome r = run({"sms", "--to", "#6*1", text});
    ASSERT_EQ(r.code, 0) << r.err;
    EXPECT_EQ(r.out, "发送短信\n短信已发送\n");
    EXPECT_EQ(r.err, "");
    const auto got = received();
    ASSERT_EQ(got.size(), 1u);
    EXPECT_EQ(got[0].number, "#6*1");
    EXPECT_EQ(got[0].text, toGbk(repeat("短", 39)).bytes() + "\r\n");

    // With the reply=e fault the terminal refuses the number: exit 1, and stdout and stderr carry
    // different wordings of the refusal.
    terminal.fault("S_Mess_TEXT:reply=e");
    CliOutcome refused = run({"sms", "--to", "#6*1", "x"});
    EXPECT_EQ(refused.code, 1);
    EXPECT_EQ(refused.out, "发送短信\n被叫号码错误\n");
    EXPECT_EQ(refused.err, "被叫号错误\n");
}

TEST_F(MessageCommands, CallPlacesTheCall) {
    CliOutcome r = run({"call", "--to", "0123456789*#01234567"});
    ASSERT_EQ(r.code, 0) << r.err;
    EXPECT_EQ(r.out, "发起呼叫\n呼叫完成\n");
    const auto got = received();
    ASSERT_EQ(got.size(), 1u);
    // The 20-key number, the longest accepted, arrives with a trailing "A". A call carries no
    // text.
    EXPECT_EQ(got[0].number, "0123456789*#01234567A");
    EXPECT_EQ(got[0].text, std::nullopt);

    terminal.fault("S_Mess:silence");
    CliOutcome failed = run({"call", "--to", "1"});
    EXPECT_EQ(failed.code, 1);
    EXPECT_EQ(failed.err, "终端未能接通\n");
}

TEST_F(MessageCommands, RefusedInputIsAUsageErrorAndSendsNothing) {
    struct Case {
        std::vector<std::string> args;
        const char* says;  // on stderr
    };
    // Each case checks only a substring of stderr. The refused number forms are a letter, a "+"
    // and 21 keys. Other cases have an over-long text, an emoji GBK cannot encode, wrong operand
    // counts, an unknown --yes, a repeated --to and an empty number.
    const Case cases[] = {
        {{"sms", "--to", "12a3", "hi"}, "NUMBER takes at most 20 of the keys 0-9 * #"},
        {{"call", "--to", "+8612"}, "NUMBER takes at most 20"},
        {{"call", "--to", "012345678901234567890"}, "NUMBER takes at most 20"},
        {{"sms", "--to", "1", repeat("短", 40) + "\n"}, "TEXT is 82 bytes in GBK; a short message holds at most 80 bytes"},
        {{"sms", "--to", "1", "ok \xF0\x9F\x98\x80"}, "GBK cannot hold"},
        {{"sms", "--to", "1"}, "usage: tq350 sms --to NUMBER TEXT"},
        {{"sms", "--to", "1", "a", "b"}, "usage: tq350 sms"},
        {{"sms", "hi"}, "usage: tq350 sms"},
        {{"sms", "--to", "1", "hi", "--yes"}, "usage: tq350 sms"},
        {{"call", "--to", "1", "now"}, "usage: tq350 call --to NUMBER"},
        {{"call", "--to", "1", "--to", "2"}, "usage: tq350 call"},
        {{"call", "--to", ""}, "usage: tq350 call"},
    };
    for (const Case& c : cases) {
        std::string line;
        for (const std::string& a : c.args) line += a + " ";
        SCOPED_TRACE(line);
        CliOutcome r = run(c.args);
        EXPECT_EQ(r.code, 2);
        EXPECT_NE(r.err.find(c.says), std::string::npos) << r.err;
        EXPECT_EQ(r.out, "");
    }
    // Across every refused case, no byte was sent to the terminal.
    EXPECT_EQ(terminal.wire(), "");
}

}  // namespace
}  // namespace tq
