// The simulated terminal's protocol, byte stream in, emits out, without a line in between.
#include "sim/terminal.h"

#include <gtest/gtest.h>

namespace tq::sim {
namespace {

using namespace std::string_literals;

// Feeds text one byte at a time (commands may arrive in any pieces) and returns everything
// the terminal answered.
std::string feed(Terminal& t, std::string_view bytes) {
    for (char c : bytes) {
        auto b = static_cast<std::uint8_t>(c);
        // Every byte goes in alone, so a command split at any point must still be recognised.
        t.receive({&b, 1});
    }
    std::string out;
    for (const Emit& e : t.takeOutput()) out += e.bytes;
    return out;
}

TEST(Terminal, BothHandshakeVariantsGetTheVersionLine) {
    Terminal t("TQ-TEST");
    EXPECT_EQ(feed(t, "Q\x91GetVersion\r"), "TQ-TEST\r");
    // "Q\x91\r" ends its own line, and the version comes back only after the "\x91GetVersion" line
    // that follows.
    EXPECT_EQ(feed(t, "Q\x91\r\x91GetVersion\r"), "TQ-TEST\r");
    // The log keeps every line without its carriage return, the second variant as two entries.
    EXPECT_EQ(t.log, (std::vector<std::string>{"Q\x91", "GetVersion", "Q\x91", "\x91GetVersion"}));
    EXPECT_TRUE(t.awake);
    EXPECT_EQ(feed(t, "NOSUCH\r"), "");  // ignored, but logged
    EXPECT_EQ(t.log.back(), "NOSUCH");
}

TEST(Terminal, WrittenSectorIsStoredOnlyByTheFlashCommand) {
    Terminal t;
    std::string data(kSectorBytes, '\0');
    for (std::size_t i = 0; i < data.size(); ++i) data[i] = static_cast<char>(i * 7);
    data[0] = '\r';  // data bytes are not commands

    // Selecting a sector echoes its digit.
    EXPECT_EQ(feed(t, "FL_E5\r"), "5");
    // "O" accepts the write; the next kSectorBytes bytes are taken as raw data and answered with
    // "o".
    EXPECT_EQ(feed(t, "W24C00001000\r"), "O");
    EXPECT_EQ(feed(t, data), "o");
    // Written data sits aside until W_FLASH; sector 5 still holds its fill.
    EXPECT_EQ(t.memory.sectors[5][0], 0xFF);
    EXPECT_EQ(feed(t, "W_FLASH\r"), "O");
    EXPECT_EQ(std::string(t.memory.sectors[5].begin(), t.memory.sectors[5].end()), data);
    // A second W_FLASH has nothing pending, so it gets no answer.
    EXPECT_EQ(feed(t, "W_FLASH\r"), "");  // nothing left to store

    // After reselecting the sector, the read answers with all kSectorBytes of it.
    EXPECT_EQ(feed(t, "FL_E5\rR24C00001000\r"), "5" + data);
    EXPECT_EQ(feed(t, "FLUSH\r"), "");
    // FLUSH answers nothing but is counted.
    EXPECT_EQ(t.flushes, 1);
}

TEST(Terminal, KeepsEveryCalledNumberAndTextAndACallEndsAtItsNumber) {
    Terminal t;
    // A message starts with "M", its number ends at a NUL and is answered "i", and its text ends
    // at a NUL and is answered "o".
    EXPECT_EQ(feed(t, "\x91S_Mess\r"), "M");
    EXPECT_EQ(feed(t, "#6*0\0"s), "i");
    EXPECT_EQ(feed(t, "a\r\nQ\x91\0"s), "o");  // text bytes are not commands
    // Leftover handshake bytes before the command do not stop it; "12A" ends as a call, with no
    // text.
    EXPECT_EQ(feed(t, "Q\x91Q\x91\x91S_Mess\r12A\0"s), "Mi");
    EXPECT_EQ(feed(t, "FL_E1\r"), "1");  // a call has no text to wait for
    // An empty number and an empty text are still kept as a message.
    EXPECT_EQ(feed(t, "\x91S_Mess\r\0\0"s), "Mio");
    ASSERT_EQ(t.messages.size(), 3u);
    EXPECT_EQ(t.messages[0].number, "#6*0");
    EXPECT_EQ(t.messages[0].text, "a\r\nQ\x91");
    EXPECT_EQ(t.messages[1].number, "12A");
    EXPECT_EQ(t.messages[1].text, std::nullopt);
    EXPECT_EQ(t.messages[2].number, "");
    EXPECT_EQ(t.messages[2].text, "");
}

TEST(Terminal, SectorSelectionEchoesItsNumberButOnlyZeroToSevenExist) {
    Terminal t;
    // Sector 9 is echoed like any digit, yet the read and write after it get no answer at all.
    EXPECT_EQ(feed(t, "FL_E9\r"), "9");
    EXPECT_EQ(feed(t, "R24C00001000\r"), "");
    EXPECT_EQ(feed(t, "W24C00001000\r"), "");
    // No digit, or a letter instead of one, gets no echo.
    EXPECT_EQ(feed(t, "FL_E\r"), "");
    EXPECT_EQ(feed(t, "FL_Ex\r"), "");
}

// Each fault text is "command:kind", with an optional "=value"; each case runs on a fresh
// terminal, so only the faulted command's answer changes.
TEST(Terminal, FaultsSpoilTheirCommandOnly) {
    struct Case {
        const char* fault;
        std::string input;
        std::string answer;
    };
    const Case cases[] = {
        {"FL_E:silence", "FL_E1\r", ""},
        {"FL_E:wrong-ack", "FL_E1\r", "2"},
        {"FL_E7:silence", "FL_E6\r", "6"},  // by exact text: sector 7 only
        {"FL_E7:silence", "FL_E7\r", ""},
        {"GetVersion:long-line=5", "GetVersion\r", "TQxxx"},
        {"GetVersion:wrong-version=XY1", "\x91GetVersion\r", "XY1\r"},
        {"GetVersion:short=2", "GetVersion\r", "TQ"},
        {"FL_E:ack-on=3", "FL_E4\r", "..4"},
        {"FL_E:delay=50", "FL_E4\r", "4"},
        {"S_Mess:silence", "\x91S_Mess\r1\0"s, ""},
        {"S_Mess_NUMBER:silence", "\x91S_Mess\r1\0x\0"s, "M"},
        {"S_Mess_TEXT:silence", "\x91S_Mess\r1\0x\0"s, "Mi"},
        {"S_Mess_TEXT:reply=e", "\x91S_Mess\r1\0x\0"s, "Mie"},
        {"S_Mess_TEXT:reply=?", "\x91S_Mess\r1\0x\0"s, "Mi?"},
        {"FL_E:refuse=258", "FL_E4\r", "E\x02\x01"},
        {"FL_E:reply=Ok!", "FL_E4\r", "Ok!"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.fault);
        Terminal t("TQ350");
        t.addFault(*parseFault(c.fault));
        EXPECT_EQ(feed(t, c.input), c.answer);
    }
}

TEST(Terminal, SilencedCommandHasNoEffectAndCountedFaultsWearOff) {
    Terminal t;
    // "@1" limits the fault to its first match.
    t.addFault(*parseFault("W24C00001000:silence@1"));
    // The silenced write never enters data mode, so the FL_E0 after it is still read as a command.
    EXPECT_EQ(feed(t, "FL_E0\rW24C00001000\r"), "0");
    EXPECT_EQ(feed(t, "FL_E0\r"), "0");  // not swallowed as write data
    // The fault has worn off, so the second write is accepted.
    EXPECT_EQ(feed(t, "W24C00001000\r"), "O");
}

TEST(Terminal, DisconnectSendsItsBytesThenHangsUp) {
    Terminal t;
    t.addFault(*parseFault("R24C00001000:disconnect=10"));
    auto b = "FL_E0\rR24C00001000\r"s;
    t.receive({reinterpret_cast<const std::uint8_t*>(b.data()), b.size()});
    auto out = t.takeOutput();
    // Two emits: the echoed "0", then the ten bytes of the read's answer carrying the hang-up.
    ASSERT_EQ(out.size(), 2u);
    EXPECT_EQ(out[1].bytes.size(), 10u);
    EXPECT_TRUE(out[1].hangUp);
    EXPECT_TRUE(t.hungUp());
    // Once hung up, the terminal answers nothing more.
    EXPECT_EQ(feed(t, "FL_E0\r"), "");
}

TEST(Fault, TextsThatDoNotParse) {
    for (const char* bad : {"", "FL_E", ":silence", "FL_E:", "FL_E:nonsense", "FL_E:short",
                            "FL_E:short=x", "FL_E:delay=-1", "FL_E:silence@", "FL_E:silence@x",
                            "FL_E:silence@0", "FL_E:refuse=65536", "FL_E:reply"})
        EXPECT_FALSE(parseFault(bad)) << bad;
    // Value and count parse into separate fields: n is 3 and times is 2.
    auto f = parseFault("W_FLASH:ack-on=3@2");
    ASSERT_TRUE(f);
    EXPECT_EQ(f->command, "W_FLASH");
    EXPECT_EQ(f->kind, FaultKind::AckOnRead);
    EXPECT_EQ(f->n, 3);
    EXPECT_EQ(f->times, 2);
}

}  // namespace
}  // namespace tq::sim

namespace tq::sim {
namespace {

TEST(Terminal, TestModeCommandsAnswerOnlyInTestModeAndTheLeaveSequenceEndsIt) {
    Terminal t;
    // Before TEST none of these commands gets an answer.
    EXPECT_EQ(feed(t, "GAIN0\rBA1\rLA31344333313030303031\r"), "");  // not in test mode
    EXPECT_EQ(feed(t, "TEST\r"), "T");
    // Each GAIN and BA answers with a single byte.
    EXPECT_EQ(feed(t, "GAIN4\rBA4\rGAIN5\rBA2\r"), "\x01\x30\x02\x4E"s);
    // FRE carries two six-digit hex numbers: 3D097D is 4000125 and 3E901D is 4100125.
    EXPECT_EQ(feed(t, "FRE3D097D3E901D\rLM200C8\rMODED\r"), "");
    EXPECT_EQ(t.txFrequency, 4000125u);
    EXPECT_EQ(t.rxFrequency, 4100125u);
    // LA takes ten bytes as hex pairs, stores them as the board label and answers "0"; any other
    // length gets no answer.
    EXPECT_EQ(feed(t, "LA31344333313030303031\r"), "0");
    EXPECT_EQ(t.boardLabel, "14C3100001");
    EXPECT_EQ(feed(t, "LA3134\r"), "");  // not ten bytes

    EXPECT_FALSE(t.streamPeriod());
    EXPECT_EQ(feed(t, "BER1\r"), "");
    // BER1 starts the report stream at the terminal's berEvery period.
    EXPECT_EQ(t.streamPeriod(), t.berEvery);
    t.tick();
    t.tick();
    t.addFault(*parseFault("BER_REPORT:short=3@1"));
    t.tick();
    std::string reports;
    for (const Emit& e : t.takeOutput()) reports += e.bytes;
    // Each tick sends "B" and four hex digits, low byte first: 7B00 is 123, then 124, then 125 cut
    // to three bytes by the fault.
    EXPECT_EQ(reports, "B7B00B7C00B7D");
    // This sequence leaves test mode without an answer and stops the stream.
    EXPECT_EQ(feed(t, "QQ\x91Q\x91"), "");
    EXPECT_FALSE(t.testMode);
    EXPECT_FALSE(t.streamPeriod());
}

}  // namespace
}  // namespace tq::sim
