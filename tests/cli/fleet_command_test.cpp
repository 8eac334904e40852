// tq350 fleet against a bench of simulated terminals, connected one after another.
#include <gtest/gtest.h>

#include <pthread.h>
#include <signal.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <map>
#include <memory>
#include <regex>
#include <set>
#include <sstream>
#include <thread>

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
        "row,time,result,version,port\r\n"
        "2,[-0-9]{10} [:0-9]{8},written,TQ350 SIM #1,COM5\r\n"
        "3,[-0-9]{10} [:0-9]{8},failed: 写入数据失败,TQ350 SIM #2,COM5\r\n"
        "5,[-0-9]{10} [:0-9]{8},written,TQ350 SIM #3,COM5\r\n");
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
    EXPECT_NE(log.find(",\"failed: " + failure + "\",TQ350 SIM #2,COM5\r\n"), std::string::npos) << log;  // quoted: it holds a comma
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
              "tq350: " + list + ": 第1行第2列(Bogus) \"Bogus\": 没有这个参数\n"
              "tq350: " + list + ": 第1行第3列(EUserLabel) \"EUserLabel\": 不是写入终端的参数\n"
              "tq350: " + list + ": 第1行第4列(EUSER_ID) \"EUSER_ID\": 列名重复\n"
              "tq350: " + list + ": 第2行第1列(Euser_id) \"0\": 用户编号在1和14009999之间\n");

    // A value is one value: a cell with a line break or a tab is refused, shown on one line.
    std::ofstream(list, std::ios::binary) << "E_username\r\n\"a\nEuser_id=5\"\r\n\"b\tc\"\r\n[Other]\r\n";
    r = runCli({"fleet", ini, list, "--com", std::string(kPort)});
    EXPECT_EQ(r.code, 2);
    EXPECT_EQ(r.err,
              "tq350: " + list + ": 第2行第1列(E_username) \"a\\nEuser_id=5\": 含有换行符\n"
              "tq350: " + list + ": 第3行第1列(E_username) \"b\\tc\": 含有制表符\n");
    EXPECT_TRUE(line.wire().empty());

    // Two stations on one device would fight over its line.
    CliOutcome twice = runCli({"fleet", ini, list, "--com", std::string(kPort), "--com", line.host.path()});
    EXPECT_EQ(twice.code, 2);
    EXPECT_EQ(twice.err, "tq350: --com COM5 and --com " + line.host.path() + " open the same device\n");
    EXPECT_TRUE(line.wire().empty());
}

// Several ports at once, each a line of terminals connected one after another. A port opens
// the line through a link in the test's folder, as a USB adapter's by-id name, so that once
// the line is unplugged the port finds nothing (a pty's own name may meanwhile go to another).
struct Bench {
    Bench(std::string port, const std::string& folder, std::vector<sim::Terminal> lineup, sim::HostOptions options = {},
          sim::LineupTimes times = {.stay = 300ms, .gap = 1000ms})
        : name(std::move(port)) {
        options.link = folder + "/" + name;
        host = std::make_unique<sim::PtyHost>(std::move(lineup), times, options);
        setPortOverride(name, options.link);
    }
    ~Bench() { setPortOverride(name, ""); }
    // Waits until the terminal on the line has received a sector write command (gives up after
    // a while, so that a run that never writes still ends).
    void waitForAWrite() {
        const auto giveUp = std::chrono::steady_clock::now() + 30s;
        while (!host->withTerminal([](sim::Terminal& t) {
            return std::find(t.log.begin(), t.log.end(), "W24C00001000") != t.log.end();
        }) && std::chrono::steady_clock::now() < giveUp)
            std::this_thread::sleep_for(2ms);
    }
    // The user number each terminal of the line holds (sector 0, bytes 20 to 22).
    std::vector<int> userNumbers() {
        return host->withTerminals([](std::vector<sim::Terminal>& all) {
            std::vector<int> numbers;
            for (const sim::Terminal& t : all) {
                const auto& s = t.memory.sectors[0];
                numbers.push_back(s[20] << 16 | s[21] << 8 | s[22]);
            }
            return numbers;
        });
    }
    std::string name;
    std::unique_ptr<sim::PtyHost> host;
};

std::vector<sim::Terminal> terminals(const std::string& name, int count) {
    std::vector<sim::Terminal> out;
    for (int k = 1; k <= count; ++k) out.emplace_back("TQ350 " + name + " #" + std::to_string(k));
    return out;
}

// Rows 2 .. rows+1 of a list giving each terminal the user number 1000 + its row.
std::string userNumberList(int rows) {
    std::string list = "Euser_id\r\n";
    for (int r = 2; r <= rows + 1; ++r) list += std::to_string(1000 + r) + "\r\n";
    return list;
}

// The log's lines after the header, split into cells (none of them quoted here).
std::vector<std::vector<std::string>> logLines(const std::string& log) {
    std::vector<std::vector<std::string>> out;
    std::istringstream in(log);
    std::string line;
    std::getline(in, line);
    while (std::getline(in, line)) {
        if (!line.empty() && line.back() == '\r') line.pop_back();
        std::vector<std::string> cells;
        std::istringstream row(line);
        for (std::string cell; std::getline(row, cell, ',');) cells.push_back(cell);
        out.push_back(cells);
    }
    return out;
}

constexpr int kUnset = 0xFFFFFF;  // a user number never written

TEST_F(Fleet, SeveralPortsShareTheRowsThroughAFailingTerminalAndAnUnpluggedPort) {
    std::vector<sim::Terminal> second = terminals("B", 3), third = terminals("C", 1);
    second[1].addFault(*sim::parseFault("W24C00001000:silence"));
    third[0].addFault(*sim::parseFault("W24C_DATA:delay=150"));  // so that it is unplugged while written
    Bench a("COM6", dir, terminals("A", 3)), b("COM7", dir, std::move(second));
    auto c = std::make_unique<Bench>("COM8", dir, std::move(third));
    std::ofstream(list, std::ios::binary) << userNumberList(7);

    std::thread unplug([&] {
        c->waitForAWrite();
        c->host.reset();
    });
    CliOutcome r = runCli({"--lang", "en", "fleet", ini, list, "--poll", "20", "--com", "COM6", "--com=COM7", "--com", "COM8"});
    unplug.join();

    EXPECT_EQ(r.code, 1) << r.err;
    EXPECT_TRUE(r.out.ends_with("\n5 written, 2 failed\n")) << r.out;
    std::istringstream out(r.out);
    for (std::string line; std::getline(out, line);) {
        const bool named = line.starts_with("COM6: ") || line.starts_with("COM7: ") || line.starts_with("COM8: ");
        EXPECT_TRUE(named || line.ends_with(" failed")) << line;
    }

    // Every row once in the log: written by A's three terminals and two of B's, failed on B's
    // second and on C.
    const auto lines = logLines(readAll(dir + "/list.log.csv"));
    ASSERT_EQ(lines.size(), 7u);
    std::map<int, std::vector<std::string>> byRow;
    for (const auto& cells : lines) {
        ASSERT_EQ(cells.size(), 5u);
        EXPECT_TRUE(byRow.emplace(std::stoi(cells[0]), cells).second) << "row " << cells[0] << " twice";
    }
    std::set<int> written;
    std::multiset<std::string> failedOn;
    for (const auto& [row, cells] : byRow) {
        EXPECT_GE(row, 2);
        EXPECT_LE(row, 8);
        if (cells[2] == "written") written.insert(1000 + row);
        else failedOn.insert(cells[4] + " " + cells[3]);
    }
    EXPECT_EQ(written.size(), 5u);
    EXPECT_EQ(failedOn, (std::multiset<std::string>{"COM7 TQ350 B #2", "COM8 TQ350 C #1"}));

    // The terminals hold exactly the rows logged written, each once.
    std::multiset<int> held;
    for (Bench* bench : {&a, &b})
        for (int n : bench->userNumbers())
            if (n != kUnset) held.insert(n);
    EXPECT_EQ(held, std::multiset<int>(written.begin(), written.end()));
    EXPECT_EQ(b.userNumbers()[1], kUnset);
}

TEST_F(Fleet, CtrlCLetsTheRunningWritesEndThenStops) {
    // Each sector written is acknowledged late, so that a write takes half a second; each
    // terminal stays long after it.
    std::vector<sim::Terminal> first = terminals("A", 2), second = terminals("B", 2);
    for (auto* line : {&first, &second})
        for (sim::Terminal& t : *line) t.addFault(*sim::parseFault("W24C_DATA:delay=150"));
    const sim::LineupTimes stay{.stay = 10s, .gap = 0ms};
    Bench a("COM6", dir, std::move(first), {}, stay), b("COM7", dir, std::move(second), {}, stay);
    std::ofstream(list, std::ios::binary) << userNumberList(4);

    const pthread_t runner = pthread_self();
    std::thread ctrlC([&] {
        a.waitForAWrite();
        b.waitForAWrite();
        pthread_kill(runner, SIGINT);  // Ctrl-C while both terminals are being written
    });
    CliOutcome r = runCli({"--lang", "en", "fleet", ini, list, "--poll", "20", "--com", "COM6", "--com", "COM7"});
    ctrlC.join();

    EXPECT_EQ(r.code, 1) << r.err;
    EXPECT_TRUE(r.out.ends_with("2 written, 0 failed, stopped before the end of the list\n")) << r.out;
    EXPECT_EQ(logLines(readAll(dir + "/list.log.csv")).size(), 2u);
    const std::vector<int> onA = a.userNumbers(), onB = b.userNumbers();
    EXPECT_EQ(std::set<int>({onA[0], onB[0]}), std::set<int>({1002, 1003}));  // both writes ended whole
    EXPECT_EQ(onA[1], kUnset);
    EXPECT_EQ(onB[1], kUnset);
}

}  // namespace
}  // namespace tq
