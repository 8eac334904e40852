/*
 * Tests for reading and writing one kSectorSize block of the terminal's sector memory over an open
 * link, and for the flush command. Each simulated sector is filled from a seeded random block, so
 * the expected contents of any sector can be rebuilt from its number. A failed read shows one
 * message and closes the link. A failed write only returns false and keeps both the shell and the
 * link untouched.
 */
#include "link/sector_commands.h"

#include <gtest/gtest.h>

#include <array>
#include <random>

#include "link/handshake.h"
#include "shell/recording_shell.h"
#include "sim_port.h"

namespace tq {
namespace {

using namespace std::string_literals;
using Block = std::array<std::uint8_t, kSectorSize>;

// mt19937 with a fixed seed always yields the same sequence, so randomBlock(n) can be recomputed
// wherever the contents of sector n must be checked.
Block randomBlock(unsigned seed) {
    std::mt19937 rng(seed);
    Block b;
    for (auto& x : b) x = static_cast<std::uint8_t>(rng());
    b[0] = '\r';  // values a cooked line would change
    b[1] = 0x11;
    b[2] = 0x91;
    return b;
}

// Gives the block as a string so that it can be joined with command text to compare against the
// wire transcript.
std::string text(const Block& b) { return {b.begin(), b.end()}; }

// An open link to a terminal whose eight sectors hold random bytes.
struct Session : SimPort {
    // The sectors are filled through host.withTerminal before OpenCommPort, so the link meets a
    // terminal that already holds the blocks.
    explicit Session(sim::HostOptions options = {}) : SimPort(sim::Terminal{}, options) {
        host.withTerminal([](sim::Terminal& t) {
            for (int s = 0; s < sim::kSectorCount; ++s) {
                Block b = randomBlock(static_cast<unsigned>(s));
                std::copy(b.begin(), b.end(), t.memory.sectors[s].begin());
            }
        });
        EXPECT_TRUE(link.OpenCommPort(shell, kPort));
    }
    RecordingShell shell;
    SerialLink link;
};

TEST(ReadSector, FetchesTheSelectedSectorWithExactlyTheseBytes) {
    Session s;
    Block buffer{};
    for (int n : {0, 7}) {
        s.host.clearTranscript();
        // The transcript is cleared before each read, so wire() holds just this read's
        // sector-select command and block-read command.
        ASSERT_TRUE(ReadSector(s.shell, s.link, n, buffer)) << n;
        EXPECT_EQ(buffer, randomBlock(static_cast<unsigned>(n)));
        EXPECT_EQ(s.wire(), "FL_E" + std::to_string(n) + "\rR24C00001000\r");
    }
    // A successful read never calls the shell.
    EXPECT_TRUE(s.shell.calls.empty());
    EXPECT_TRUE(s.link.isOpen());
}

// The first-byte limit bounds only the wait for the block's first byte, not the whole transfer. At
// 115200 baud the block takes longer than the 300 ms limit, yet the read still succeeds.
TEST(ReadSector, ABlockAtLineSpeedIsNotCutByTheFirstByteBound) {
    Session s(sim::HostOptions{115200});  // 4096 bytes take about 356 ms
    s.link.setBlockFirstByteLimit(std::chrono::milliseconds(300));
    Block buffer{};
    EXPECT_TRUE(ReadSector(s.shell, s.link, 3, buffer));
    EXPECT_EQ(buffer, randomBlock(3));
}

// Each fault spoils a different step, from the sector echo to the block itself, and every one ends
// in the same single message with the link closed.
TEST(ReadSector, EveryFailureSaysReadingFailedAndClosesTheLink) {
    const char* faults[] = {
        "FL_E:silence",          // no echo
        "FL_E:wrong-ack",        // another sector's digit
        "R24C00001000:short=4000",
        "R24C00001000:silence",  // echo, then no block at all
        "R24C00001000:disconnect=100",
    };
    for (const char* fault : faults) {
        SCOPED_TRACE(fault);
        Session s;
        // The short first-byte limit keeps the case with no block at all from waiting long.
        s.link.setBlockFirstByteLimit(std::chrono::milliseconds(300));
        s.fault(fault);
        Block buffer{};
        EXPECT_FALSE(ReadSector(s.shell, s.link, 1, buffer));
        EXPECT_EQ(s.shell.messages(), std::vector<std::string>{"错误信息: 读取数据失败"});
        EXPECT_FALSE(s.link.isOpen());
    }
}

// A write sends the select command, the block-write command, the raw block and a flash command.
// The stored sector must then equal the data byte for byte.
TEST(WriteSector, StoresTheSectorWithExactlyTheseBytes) {
    Session s;
    const Block data = randomBlock(99);
    ASSERT_TRUE(WriteSector(s.link, 2, data));
    EXPECT_EQ(s.sector(2), data);
    EXPECT_EQ(s.wire(), "FL_E2\rW24C00001000\r" + text(data) + "W_FLASH\r");

    s.host.clearTranscript();
    // waitForTranscript waits until six bytes, the length of "FLUSH\r", have reached the terminal.
    SendFlush(s.link);
    ASSERT_TRUE(s.host.waitForTranscript(6, std::chrono::seconds(2)));
    EXPECT_EQ(s.wire(), "FLUSH\r");
    // The terminal counts exactly one flush for one SendFlush.
    EXPECT_EQ(s.host.withTerminal([](sim::Terminal& t) { return t.flushes; }), 1);
    EXPECT_TRUE(s.shell.calls.empty());
    EXPECT_TRUE(s.link.isOpen());
}

// A confirmation that arrives on the second or third read, or after a 550 ms delay, still counts
// as success.
TEST(WriteSector, FlashConfirmationMayComeOnTheSecondOrThirdRead) {
    for (const char* fault : {"W_FLASH:ack-on=2", "W_FLASH:ack-on=3", "W_FLASH:delay=550"}) {
        SCOPED_TRACE(fault);
        Session s;
        s.fault(fault);
        EXPECT_TRUE(WriteSector(s.link, 1, randomBlock(5)));
        EXPECT_EQ(s.sector(1), randomBlock(5));
    }
}

TEST(WriteSector, EveryFailureIsReportedToTheCallerOnly) {
    struct Case {
        const char* fault;
        bool flashed;  // the terminal stored the sector, only its confirmation went wrong
    };
    const Case cases[] = {
        {"FL_E:silence", false},
        {"FL_E:wrong-ack", false},
        {"W24C00001000:silence", false},
        {"W24C00001000:wrong-ack", false},
        {"W24C_DATA:silence", false},
        {"W24C_DATA:wrong-ack", false},
        {"W_FLASH:ack-on=4", true},  // three other bytes, the "O" too late
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.fault);
        Session s;
        s.fault(c.fault);
        EXPECT_FALSE(WriteSector(s.link, 6, randomBlock(42)));
        // A write never calls the shell, even when it fails, and never closes the link.
        EXPECT_TRUE(s.shell.calls.empty());
        EXPECT_TRUE(s.link.isOpen());
        // A sector that was not flashed still holds its own seed-6 block; only the
        // late-confirmation case leaves the new seed-42 data.
        EXPECT_EQ(s.sector(6), randomBlock(c.flashed ? 42 : 6));
    }
}

}  // namespace
}  // namespace tq
