// Raw backups on every read and write, tq350 backup and restore, and write --verify.
#include <gtest/gtest.h>

#include <regex>

#include "cli_run.h"
#include "image/field_codes.h"
#include "terminal_fixture.h"
#include "userfiles/raw_backup.h"

namespace tq {
namespace {

namespace fs = std::filesystem;
using namespace std::string_literals;

std::string bytesOf(const TerminalMemory& m) { return std::string(imageBytes(m)); }

struct RawCommands : TempDirTest {
    void SetUp() override {
        TempDirTest::SetUp();
        fs::remove_all(backupFolder());
        for (std::size_t s = 0; s < memory.size(); ++s) memory[s] = randomSector(70 + static_cast<unsigned>(s));
        // Texts a parameter file can hold: a save refuses a control character in one.
        for (ParamImage& sector : memory)
            for (std::uint8_t& b : sector)
                if (b != 0 && (b < 0x20 || b == 0x7F)) b = ' ';
        codes::putBigEndian(bytesAt(memory[0], 20, 3), 10035678);  // Euser_id "13005678"
        terminal.setMemory(memory);
    }
    // The backups kept so far, by name.
    std::map<std::string, std::string> backups() {
        std::map<std::string, std::string> files;
        std::error_code ec;
        for (const auto& e : fs::directory_iterator(backupFolder(), ec))
            files[e.path().filename().string()] = readAll(e.path().string());
        return files;
    }
    CliOutcome run(std::vector<std::string> args) {
        args.insert(args.end(), {"--com", std::string(kPort)});
        return runCli(args);
    }

    TerminalFixture terminal;
    TerminalMemory memory;
};

TEST_F(RawCommands, EveryReadKeepsItsEightSectorsAndEveryWriteTheSectorZeroItChanged) {
    ASSERT_EQ(run({"read", "-o", dir + "/a.ini"}).code, 0);
    auto kept = backups();
    ASSERT_EQ(kept.size(), 1u);
    EXPECT_TRUE(std::regex_match(kept.begin()->first, std::regex(R"(\d{8}-\d{6}-13005678-memory\.img)")))
        << kept.begin()->first;
    EXPECT_EQ(kept.begin()->second, bytesOf(memory));

    fs::remove_all(backupFolder());
    ASSERT_EQ(run({"write", dir + "/a.ini"}).code, 0);
    kept = backups();
    ASSERT_EQ(kept.size(), 1u);
    EXPECT_TRUE(std::regex_match(kept.begin()->first, std::regex(R"(\d{8}-\d{6}-13005678-sector0\.img)")));
    EXPECT_EQ(kept.begin()->second, std::string(imageBytes(memory[0])));
    EXPECT_NE(terminal.memorySector(0), memory[0]);  // the write did change it

    // Writes within one second keep a file each.
    ASSERT_EQ(run({"write", dir + "/a.ini"}).code, 0);
    ASSERT_EQ(run({"write", dir + "/a.ini"}).code, 0);
    EXPECT_EQ(backups().size(), 3u);
}

// A name with a line break in the terminal's memory is read as it stands, but no parameter file
// may hold it: the save after the read names it and writes nothing; the raw backup keeps it.
TEST_F(RawCommands, AReadWhoseNameNoFileCanHoldSavesNothing) {
    put(memory[0], 76 + 2 * 26 + 6, std::string("a\nEfreq9=1\0", 12));  // channel 3's name
    terminal.setMemory(memory);
    CliOutcome r = run({"read", "-o", dir + "/t.ini"});
    EXPECT_EQ(r.code, 1);
    EXPECT_NE(r.err.find("数据未存盘, 以下参数的值不能写入参数文件:\n参数EChName3: 含有换行符"), std::string::npos) << r.err;
    EXPECT_FALSE(fs::exists(dir + "/t.ini"));
    EXPECT_EQ(backups().size(), 1u);
}

TEST_F(RawCommands, ABackupThatCannotBeKeptLeavesTheJobAsItWas) {
    const std::string data = ::getenv("XDG_DATA_HOME");
    const std::string blocked = dir + "/not-a-folder";
    std::ofstream(blocked) << "x";
    ::setenv("XDG_DATA_HOME", blocked.c_str(), 1);
    CliOutcome r = run({"read", "-o", dir + "/a.ini"});
    ::setenv("XDG_DATA_HOME", data.c_str(), 1);
    EXPECT_EQ(r.code, 0);
    EXPECT_EQ(r.out, "读取数据\n"s + std::string(sim::kDefaultVersion) + "\n读取数据完成\n数据已存盘\n");
    EXPECT_TRUE(r.err.starts_with("tq350: no backup kept: cannot write " + blocked + "/tq350/backups/")) << r.err;
}

TEST_F(RawCommands, BackupThenRestoreGivesTheTerminalItsMemoryBack) {
    const std::string image = dir + "/m.img";
    CliOutcome r = run({"backup", "-o", image});
    ASSERT_EQ(r.code, 0) << r.err;
    EXPECT_TRUE(r.out.ends_with("32768 bytes written to " + image + "\n")) << r.out;
    EXPECT_EQ(readAll(image), bytesOf(memory));
    EXPECT_EQ(run({"backup", "-o", image}).code, 1);  // an existing file only with --yes

    TerminalMemory other{};
    terminal.setMemory(other);
    r = run({"restore", image, "--yes"});
    ASSERT_EQ(r.code, 0) << r.err;
    EXPECT_EQ(terminal.memory(), memory);
    EXPECT_TRUE(terminal.wire().ends_with("W_FLASH\rFLUSH\r"));

    // A sector-0 backup restores sector 0 and nothing else.
    terminal.setMemory(other);
    const std::string sector0 = dir + "/s0.img";
    std::ofstream(sector0, std::ios::binary) << imageBytes(memory[0]);
    ASSERT_EQ(run({"restore", sector0, "--yes", "--verify"}).code, 0);
    TerminalMemory expected = other;
    expected[0] = memory[0];
    EXPECT_EQ(terminal.memory(), expected);

    // Refused before anything is sent.
    std::ofstream(dir + "/short.img", std::ios::binary) << std::string(100, 'x');
    terminal.host.clearTranscript();
    const std::vector<std::pair<std::vector<std::string>, int>> refused = {
        {{"restore", image}, 2},                                 // no --yes
        {{"restore", image, "--sectors", "0,8", "--yes"}, 2},    // no sector 8
        {{"restore", image, "--sectors", "1,1", "--yes"}, 2},    // twice
        {{"restore", sector0, "--sectors", "1", "--yes"}, 1},    // sector 0 only
        {{"restore", dir + "/short.img", "--yes"}, 1},           // neither 32 KiB nor 4 KiB
        {{"restore", dir + "/missing.img", "--yes"}, 1},
    };
    for (const auto& [args, code] : refused) {
        r = run(args);
        EXPECT_EQ(r.code, code) << args[1] << " " << r.err;
        EXPECT_FALSE(r.err.empty());
    }
    EXPECT_TRUE(terminal.wire().empty());
}

TEST_F(RawCommands, WriteVerifyReadsTheSectorsBackAndNamesTheFirstDifference) {
    std::ofstream(dir + "/w.ini", std::ios::binary) << "[TQ350]\r\nE_username=abc\r\n";
    CliOutcome r = run({"write", dir + "/w.ini", "--verify"});
    ASSERT_EQ(r.code, 0) << r.err;
    EXPECT_TRUE(r.out.ends_with("写入数据完成\n读取数据\n校验完成\n")) << r.out;

    terminal.fault("W24C_DATA:store-changed=44");  // the first byte of E_username
    r = run({"write", dir + "/w.ini", "--verify"});
    EXPECT_EQ(r.code, 1);
    EXPECT_EQ(r.err, "校验失败: 扇区 0 第 44 字节与写入的不同 (写入 0x61, 读回 0x60)\n");
}

}  // namespace
}  // namespace tq
