// tq350 fleet against a bench of simulated terminals, connected one after another.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <regex>

#include "cli_run.h"
#include "sim/fault.h"
#include "sim_port.h"
#include "text/gbk_text.h"
#include "userfiles/raw_backup.h"

namespace tq {
namespace {

using namespace std::chrono_literals;

struct Fleet : TempDirTest {
    void SetUp() override {
        TempDirTest::SetUp();
        ini = dir + "/fleet.ini";
        list = dir + "/list.csv";
        std::ofstream(ini, std::ios::binary) << "[TQ350]\r\nEChName1=" << toGbk("车队").bytes() << "\r\n";
    }
    std::string ini, list;
};

sim::Terminal numbered(int k) { return sim::Terminal("TQ350 SIM #" + std::to_string(k)); }

TEST_F(Fleet, WritesEachTerminalWithItsRowAndGoesOnPastAFailure) {
    std::vector<sim::Terminal> bench = {numbered(1), numbered(2), numbered(3)};
    bench[1].addFault(*sim::parseFault("W24C00001000:silence"));
    // Each stays long enough for its write, then leaves the line empty for a while.
    SimPort line(std::move(bench), {.stay = 1000ms, .gap = 1000ms});
    std::ofstream(list, std::ios::binary) << "\xEF\xBB\xBF" "Euser_id,E_username\r\n1001,一号\r\n1002,二号\r\n\r\n1003,\r\n";

    // In English here; the log holds the same words in either language.
    CliOutcome r = runCli({"--lang", "en", "fleet", ini, list, "--poll", "50", "--com", std::string(kPort)});
    EXPECT_EQ(r.code, 1) << r.err;
    EXPECT_EQ(r.out,
              "row 2: written (TQ350 SIM #1)\n"
              "row 3: connect the next terminal\n"
              "row 3: failed: Writing data failed (TQ350 SIM #2)\n"
              "row 5: connect the next terminal\n"
              "row 5: written (TQ350 SIM #3)\n"
              "2 written, 1 failed\n");

    const std::string log = readAll(dir + "/list.log.csv");
    const std::regex expected(
        "row,time,result,version\r\n"
        "2,[-0-9]{10} [:0-9]{8},written,TQ350 SIM #1\r\n"
        "3,[-0-9]{10} [:0-9]{8},failed: 写入数据失败,TQ350 SIM #2\r\n"
        "5,[-0-9]{10} [:0-9]{8},written,TQ350 SIM #3\r\n");
    EXPECT_TRUE(std::regex_match(log, expected)) << log;

    line.host.withTerminals([](std::vector<sim::Terminal>& t) {
        auto userCode = [](const sim::Terminal& one) { return std::vector<int>(one.memory.sectors[0].begin() + 20,
                                                                                one.memory.sectors[0].begin() + 23); };
        EXPECT_EQ(userCode(t[0]), (std::vector<int>{0x00, 0x03, 0xE9}));  // 1001
        EXPECT_EQ(userCode(t[1]), (std::vector<int>{0xFF, 0xFF, 0xFF}));  // never written
        EXPECT_EQ(userCode(t[2]), (std::vector<int>{0x00, 0x03, 0xEB}));  // 1003
        const auto& name = t[0].memory.sectors[0];
        EXPECT_EQ(std::string(name.begin() + 44, name.begin() + 49), toGbk("一号").bytes() + '\0');
    });
}

TEST_F(Fleet, VerifyLogsATerminalThatStoresAChangedByteAsFailedAndGoesOn) {
    std::vector<sim::Terminal> bench = {numbered(1), numbered(2), numbered(3)};
    bench[1].addFault(*sim::parseFault("W24C_DATA:store-changed=44"));  // the first byte of E_username
    SimPort line(std::move(bench), {.stay = 1000ms, .gap = 1000ms});
    std::ofstream(list, std::ios::binary) << "E_username\r\n一号\r\n二号\r\n三号\r\n";
    std::filesystem::remove_all(backupFolder());

    CliOutcome r = runCli({"fleet", ini, list, "--verify", "--poll", "50", "--com", std::string(kPort)});
    EXPECT_EQ(r.code, 1) << r.err;
    const std::string failure = "校验失败: 扇区 0 第 44 字节与写入的不同 (写入 0xB6, 读回 0xB7)";
    EXPECT_EQ(r.out,
              "第2行: 已校验 (TQ350 SIM #1)\n"
              "第3行: 请接上下一台终端\n"
              "第3行: 失败: " + failure + " (TQ350 SIM #2)\n"
              "第4行: 请接上下一台终端\n"
              "第4行: 已校验 (TQ350 SIM #3)\n"
              "已写入2台, 失败1台\n");
    const std::string log = readAll(dir + "/list.log.csv");
    EXPECT_NE(log.find(",\"failed: " + failure + "\",TQ350 SIM #2\r\n"), std::string::npos) << log;  // quoted: it holds a comma
    // Each terminal was read back after its write.
    line.host.withTerminals([](std::vector<sim::Terminal>& t) {
        for (const sim::Terminal& one : t) {
            const auto write = std::find(one.log.begin(), one.log.end(), "W24C00001000");
            EXPECT_NE(std::find(write, one.log.end(), "R24C00001000"), one.log.end());
        }
    });
    // Each terminal's sector 0 kept before its write, as every write keeps it.
    const auto kept = std::distance(std::filesystem::directory_iterator(backupFolder()), {});
    EXPECT_EQ(kept, 3);
}

TEST_F(Fleet, AListTheWindowWouldRefuseSendsNothing) {
    SimPort line;
    std::ofstream(list, std::ios::binary) << "Euser_id,Bogus,EUserLabel,EUSER_ID\r\n0,1,X\r\n";
    CliOutcome r = runCli({"fleet", ini, list, "--com", std::string(kPort)});
    EXPECT_EQ(r.code, 2);
    EXPECT_EQ(r.err,
              "tq350: " + list + ": 第1行第2列 (Bogus): 没有这个设置项\n"
              "tq350: " + list + ": 第1行第3列 (EUserLabel): 写入终端时不写这个设置项\n"
              "tq350: " + list + ": 第1行第4列 (EUSER_ID): 列名重复\n"
              "tq350: " + list + ": 第2行第1列 (Euser_id) \"0\": 用户编号在1和14009999之间\n");
    EXPECT_EQ(runCli({"--lang", "en", "fleet", ini, list, "--com", std::string(kPort)}).err,
              "tq350: " + list + ": row 1, column 2 (Bogus): no such setting\n"
              "tq350: " + list + ": row 1, column 3 (EUserLabel): not a setting that a write stores in the terminal\n"
              "tq350: " + list + ": row 1, column 4 (EUSER_ID): named twice\n"
              "tq350: " + list + ": row 2, column 1 (Euser_id) \"0\": The user number lies between 1 and 14009999\n");
    EXPECT_TRUE(line.wire().empty());
}

}  // namespace
}  // namespace tq
