// Timer3's tick: every complete report already arrived is shown at once, in order; a report
// still arriving waits for the next tick; the tick never waits for the line.
#include "testpage/bit_error_display.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <thread>

#include "link/exchange.h"
#include "test_page_fixture.h"

namespace tq {
namespace {

using namespace std::string_literals;

TEST(BitErrorReports, DecodingKeepsAReportStillArrivingAndDropsWhatComesBeforeA_B) {
    struct Case {
        const char* what;
        std::string pendingBefore, arrived;
        std::vector<int> values;
        std::string pendingAfter;
    };
    const Case cases[] = {
        {"one report, low byte first", "", "B7B00", {123}, ""},
        {"several", "", "B7B00B0100BFFFF", {123, 1, 65535}, ""},
        {"the start of one", "", "B0A00B7", {10}, "B7"},
        {"its end on the next tick", "B7", "B00", {123}, ""},
        {"noise first", "", "\x01x5B0A00", {10}, ""},
        {"no report at all", "", "0123", {}, ""},
        {"lower case counts as 0", "", "B7b0a", {0x70}, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        std::string pending = c.pendingBefore;
        // Reports are "B" and four hex digits, low byte first, so B7B00 is 0x007B, or 123; bytes
        // before a "B" are dropped, and an unfinished report is kept in pending for the next call.
        EXPECT_EQ(takeBitErrorReports(pending, c.arrived), c.values);
        EXPECT_EQ(pending, c.pendingAfter);
    }
    // The value is shown in tenths of a percent, followed by the report counter: 123 becomes
    // "12.3%".
    EXPECT_EQ(bitErrorText(123, 0), "12.3% 0");
    EXPECT_EQ(bitErrorText(65535, 255), "6553.5% 255");
}

TEST(BitErrorReports, ATickShowsEveryReportWaitingInOrderAndTheCounterWraps) {
    TestPageFixture t;
    t.host.withTerminal([](sim::Terminal& term) {
        term.berEvery = std::chrono::milliseconds(20);
        // ack-on=3 puts two bytes of noise before each report, so each one takes seven bytes on
        // the line.
        term.addFault(*sim::parseFault("BER_REPORT:ack-on=3"));  // two bytes of noise before each
    });
    t.observe();
    t.enter();
    // Starting the counter at 254 makes it wrap to 0 after 255 within the first three reports.
    t.state.berReportsShown = 254;
    const std::size_t before = t.host.bytesSent();
    t.model.setChecked("CB_BER", true);
    // Checking CB_BER must start timer 3.
    EXPECT_TRUE(t.shell.timers[3]);
    // Four reports of 2 + 5 bytes, waited for rather than timed: a busy machine may be slow.
    for (int i = 0; i < 200 && t.host.bytesSent() < before + 4 * 7; ++i)
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    // A short extra pause lets the last report's bytes reach the port before the tick reads them.
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
    auto ctx = t.context();
    const std::vector<std::string> shown = showBitErrorReports(ctx);
    ASSERT_GE(shown.size(), 4u);
    EXPECT_EQ(shown[0], "12.3% 254");
    EXPECT_EQ(shown[1], "12.4% 255");
    EXPECT_EQ(shown[2], "12.5% 0");
    // The E_BER field ends up showing the last report of the tick.
    EXPECT_EQ(toUtf8(t.model.text("E_BER")), shown.back());

    std::vector<std::string> next;
    for (int i = 0; i < 200 && next.empty(); ++i) {
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
        next = showBitErrorReports(ctx);
    }
    ASSERT_FALSE(next.empty());
    // The stream goes on from where it left off: after n reports the next value is 123 + n, and
    // its counter is (254 + n) mod 256, which is n - 2.
    EXPECT_EQ(next[0], bitErrorText(123 + static_cast<int>(shown.size()), static_cast<int>(shown.size()) - 2));

    t.model.setChecked("CB_BER", false);
    // Unchecking CB_BER stops the timer.
    EXPECT_FALSE(t.shell.timers[3]);
}

// A port that never has anything to read and notes how long each read was allowed to wait.
struct QuietPort : SerialPort {
    // The caller's list, which receives every read's timeouts.
    std::vector<ReadTimeouts>* reads;
    explicit QuietPort(std::vector<ReadTimeouts>* r) : reads(r) {}
    void purgeReceive() override {}
    std::size_t write(std::span<const std::uint8_t> b, const WriteTimeouts&) override { return b.size(); }
    // Records the timeouts it was given and never yields a byte.
    std::size_t read(std::span<std::uint8_t>, const ReadTimeouts& t) override {
        reads->push_back(t);
        return 0;
    }
};

TEST(BitErrorReports, AQuietLineIsLookedAtWithoutWaitingAndABusyPortNotAtAll) {
    for (bool busy : {false, true}) {
        std::vector<ReadTimeouts> reads;
        SerialLink link([&](const std::string&, OpenFailure& f) -> std::unique_ptr<SerialPort> {
            f = OpenFailure{};
            return std::make_unique<QuietPort>(&reads);
        });
        SettingsModel model;
        AppState state;
        state.testUnlocked = true;
        state.terminalBusy = busy;
        RecordingShell shell;
        shell.page = Page::Test;
        ASSERT_TRUE(link.OpenCommPort(shell, kPort));
        TerminalContext ctx{model, state, shell, link, std::string(kPort)};
        EXPECT_TRUE(showBitErrorReports(ctx).empty());
        // A free port is read exactly once, and a busy one not at all.
        EXPECT_EQ(reads.size(), busy ? 0u : 1u);
        for (const ReadTimeouts& r : reads) {
            // The one read has every timeout at zero, so the tick never waits on a quiet line.
            EXPECT_EQ(r.constant.count() + r.perByte.count() + r.gap.count(), 0);
            EXPECT_EQ(r.firstByte.value_or(Millis{0}).count(), 0);
        }
        // With nothing read, the field stays empty.
        EXPECT_EQ(toUtf8(model.text("E_BER")), "");
    }
}

// A port that hands out the given pieces, one a read; a purge throws away what is left.
struct PiecesPort : SerialPort {
    std::vector<std::string> pieces;
    void purgeReceive() override { pieces.clear(); }
    std::size_t write(std::span<const std::uint8_t> b, const WriteTimeouts&) override { return b.size(); }
    std::size_t read(std::span<std::uint8_t> into, const ReadTimeouts&) override {
        if (pieces.empty()) return 0;
        const std::string piece = pieces.front();
        pieces.erase(pieces.begin());
        // Copies the whole piece into the buffer, assuming it fits.
        std::copy(piece.begin(), piece.end(), into.begin());
        return piece.size();
    }
};

TEST(BitErrorReports, AReportCutByAPurgeDoesNotJoinTheNext) {
    struct Case {
        const char* what;
        std::function<void(SerialLink&)> between;
        std::string shown;
    };
    const Case cases[] = {
        {"nothing in between: the report ends", [](SerialLink&) {}, "12.3% 0"},
        {"a test command purges", [](SerialLink& l) { ASSERT_TRUE(SendCommand(l, "MUTE\r")); }, "0.1% 0"},
        {"the port opened again", [](SerialLink& l) { ASSERT_EQ(l.openQuietly(kPort), OpenError::None); },
         "0.1% 0"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        PiecesPort* port = nullptr;
        SerialLink link([&](const std::string&, OpenFailure& f) -> std::unique_ptr<SerialPort> {
            f = OpenFailure{};
            auto p = std::make_unique<PiecesPort>();
            // Only the first port gets "B7B" and "00"; a reopened port starts empty, so the "00"
            // is lost.
            if (!port) p->pieces = {"B7B", "00"};  // the first port: a report arriving in two
            port = p.get();
            return p;
        });
        SettingsModel model;
        AppState state;
        state.testUnlocked = true;
        RecordingShell shell;
        shell.page = Page::Test;
        ASSERT_TRUE(link.OpenCommPort(shell, kPort));
        TerminalContext ctx{model, state, shell, link, std::string(kPort)};
        // "B7B" waits in pending for its end, so nothing is shown yet.
        EXPECT_TRUE(showBitErrorReports(ctx).empty());  // "B7B" waits for its end
        c.between(link);
        // port always points at the newest port, so the next report goes to the one the link now
        // uses.
        port->pieces.push_back("B0100");
        const std::vector<std::string> shown = showBitErrorReports(ctx);
        ASSERT_FALSE(shown.empty());
        // With nothing in between, "00" finishes B7B00 as 12.3%; after a purge or reopen, both the
        // pending "B7B" and the "00" are gone, and B0100 reads as 1, or 0.1%.
        EXPECT_EQ(shown.back(), c.shown);
    }
}

}  // namespace
}  // namespace tq
