// What a write sent, the sector 0 it found, the restore of raw sectors and the read-back check.
#include <gtest/gtest.h>

#include "programming/restore_sectors.h"
#include "programming/verify_sectors.h"
#include "programming/write_terminal.h"
#include "terminal_fixture.h"

namespace tq {
namespace {

// Sector s gets seed*10+s as its own seed, so memories built from seeds 2 and 3 differ sector by
// sector (seeds 20 to 27 against 30 to 37).
TerminalMemory randomMemory(unsigned seed) {
    TerminalMemory m;
    for (std::size_t s = 0; s < m.size(); ++s) m[s] = randomSector(seed * 10 + static_cast<unsigned>(s));
    return m;
}

struct Terminal : TerminalFixture {
    explicit Terminal(const TerminalMemory& memory) { setMemory(memory); }
};

TEST(RawSectors, AWriteShowsSectorZeroBeforeChangingItAndTellsWhatItSent) {
    const TerminalMemory before = randomMemory(1);
    Terminal t(before);
    std::vector<ParamImage> seen;
    t.model.setText("EChName1", gbk("新"));
    auto ctx = t.context();
    // The hook runs during the write; finding no W24C on the wire inside it shows that sector 0 is
    // handed over before anything is written.
    ctx.hooks.sector0BeforeWrite = [&](const ParamImage& s) {
        seen.push_back(s);
        EXPECT_EQ(t.wire().find("W24C"), std::string::npos);  // nothing written yet
    };
    SentSectors sent;
    ASSERT_TRUE(writeTerminal(ctx, &sent));
    // The hook fires exactly once, with sector 0 as the terminal held it before the write.
    EXPECT_EQ(seen, std::vector<ParamImage>{before[0]});
    EXPECT_EQ(sent.sectors, (std::vector<int>{0, 1, 2}));
    const TerminalMemory after = t.memory();
    // Each sector listed as sent must equal, in sent.memory, the bytes the terminal now holds.
    for (int s : sent.sectors) EXPECT_EQ(sent.memory[static_cast<std::size_t>(s)], after[static_cast<std::size_t>(s)]) << s;
}

TEST(RawSectors, RestoreWritesTheChosenSectorsAsTheyStandThenFlush) {
    const TerminalMemory backup = randomMemory(2), later = randomMemory(3);
    // A full restore of all eight sectors and a partial one of 0 and 2; sectors not chosen must
    // keep the later bytes.
    for (const std::vector<int>& sectors : {std::vector<int>{0, 1, 2, 3, 4, 5, 6, 7}, std::vector<int>{0, 2}}) {
        SCOPED_TRACE(sectors.size());
        Terminal t(later);
        auto ctx = t.context();
        ASSERT_TRUE(restoreSectors(ctx, backup, sectors));
        const TerminalMemory now = t.memory();
        for (std::size_t s = 0; s < now.size(); ++s) {
            const bool restored = std::find(sectors.begin(), sectors.end(), static_cast<int>(s)) != sectors.end();
            EXPECT_EQ(now[s], restored ? backup[s] : later[s]) << s;
        }
        const std::string wire = t.wire();
        // The first erase names the first chosen sector, and no R24C appears, because a restore
        // writes the backup without reading first.
        EXPECT_TRUE(wire.starts_with("Q\x91\r\x91GetVersion\rFL_E" + std::to_string(sectors[0]) + "\rW24C00001000\r"));
        EXPECT_EQ(wire.find("R24C"), std::string::npos);
        EXPECT_TRUE(wire.ends_with("W_FLASH\rFLUSH\r"));
        EXPECT_EQ(t.shell.status[2], "写入数据完成");
        EXPECT_FALSE(t.link.isOpen());
    }

    // With W_FLASH unanswered, the restore must fail with the write error, change no memory, close
    // the link and hide the progress.
    Terminal t(later);
    t.fault("W_FLASH:silence");  // the sector is not confirmed
    auto ctx = t.context();
    EXPECT_FALSE(restoreSectors(ctx, backup, std::vector<int>{5}));
    EXPECT_EQ(t.shell.messages(), std::vector<std::string>{"错误信息: 写入数据失败"});
    EXPECT_EQ(t.memory(), later);
    EXPECT_FALSE(t.link.isOpen());
    EXPECT_FALSE(t.shell.progressVisible);
}

TEST(RawSectors, FirstDifferenceLeavesOutOnlySectorZerosTimeOfWrite) {
    const ParamImage written = randomSector(4);
    struct Case {
        int sector;
        std::size_t changed;
        std::optional<std::size_t> found;
    };
    // Each case flips bit 7 of one byte. In sector 0 the time bytes 2115 to 2120 are ignored,
    // while 2114 and 2121 on either side are reported, as is 2115 in sector 1.
    const Case cases[] = {
        {0, 2114, 2114}, {0, 2115, std::nullopt}, {0, 2120, std::nullopt}, {0, 2121, 2121},
        {1, 2115, 2115}, {2, 0, 0},               {2, 4095, 4095},
    };
    // Identical images give no difference.
    EXPECT_EQ(firstDifference(0, written, written), std::nullopt);
    for (const Case& c : cases) {
        ParamImage read = written;
        read[c.changed] ^= 0x80;
        EXPECT_EQ(firstDifference(c.sector, written, read), c.found) << c.sector << " " << c.changed;
    }
}

TEST(RawSectors, VerifyCatchesATerminalThatStoresAByteChanged) {
    // Byte 2115 is a time-of-write byte in sector 0, so the first difference that counts is in sector 1.
    for (const char* fault : {static_cast<const char*>(nullptr), "W24C_DATA:store-changed=2115"}) {
        SCOPED_TRACE(fault ? fault : "none");
        Terminal t(randomMemory(5));
        if (fault) t.fault(fault);
        auto ctx = t.context();
        SentSectors sent;
        ASSERT_TRUE(writeTerminal(ctx, &sent));
        // Clearing the transcript and the shell calls after the write leaves only the verify's own
        // traffic to check.
        t.host.clearTranscript();
        t.shell.calls.clear();
        EXPECT_EQ(verifySectors(ctx, sent), fault == nullptr);
        // Verify erases and reads sector 0, then sector 1, in order.
        EXPECT_TRUE(t.wire().starts_with("Q\x91GetVersion\rFL_E0\rR24C00001000\rFL_E1\rR24C00001000\r"));
        if (fault) {
            EXPECT_EQ(t.shell.messages(),
                      std::vector<std::string>{"错误信息: 校验失败: 扇区 1 第 2115 字节与写入的不同 (写入 0x00, 读回 0x01)"});
            // After a mismatch in sector 1, the verify stops before reaching sector 2.
            EXPECT_EQ(t.wire().find("FL_E2"), std::string::npos);
        } else {
            EXPECT_TRUE(t.shell.messages().empty());
            EXPECT_EQ(t.shell.status[2], "校验完成");
        }
        EXPECT_FALSE(t.link.isOpen());
        EXPECT_FALSE(t.shell.progressVisible);
    }
}

}  // namespace
}  // namespace tq
