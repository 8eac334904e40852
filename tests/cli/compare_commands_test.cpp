// tq350 diff, write --dry-run and write --set.
#include <gtest/gtest.h>

#include <fstream>

#include "cli_run.h"
#include "terminal_fixture.h"
#include "text/control_chars.h"
#include "text/gbk_text.h"

namespace tq {
namespace {

using namespace std::string_literals;

// A parameter file holding these keys (UTF-8 here, GBK in the file); the rest load as absent.
void writeIni(const std::string& path, const std::vector<std::pair<std::string, std::string>>& keys) {
    std::string text = "[TQ350]\r\n";
    for (const auto& [key, value] : keys) text += key + "=" + value + "\r\n";
    std::ofstream(path, std::ios::binary) << toGbk(text).bytes();
}

using Diff = TempDirTest;

TEST_F(Diff, TwoFilesOneLineASettingGroupedByPage) {
    const std::string a = dir + "/a.ini", b = dir + "/b.ini";
    // Both in the mixed numbering scheme, where 13475678 and 13005678 are one group number.
    writeIni(a, {{"CB_SMess", "1"}, {"EGroup5", "0012345"}, {"EGroup6", "13475678"}, {"E_alarm", "#2"}});
    writeIni(b, {{"CB_SMess", "1"}, {"EGroup5", "0012346"}, {"EGroup6", "13005678"}, {"E_alarm", "#2"},
                 {"EChName3", "仓库 \"B\""}, {"CB_CH3", "6"}, {"CB_ENC3", "1"}, {"CBComm", "4"}});

    CliOutcome r = runCli({"diff", a, b});
    EXPECT_EQ(r.code, 1) << r.err;
    EXPECT_EQ(r.out,
              "CBComm: 串口选择: 1 (COM2) -> 4 (COM5)\n"
              "[信道设置]\n"
              "EChName3: 信道3 信道名称: \"\" -> \"仓库 \\\"B\\\"\"\n"
              "CB_CH3: 信道3 亚音频选择: 0 (无亚音频) -> 6 (5--79.7Hz)\n"
              "CB_ENC3: 信道3 加密: 0 -> 1\n"
              "[组呼设置]\n"
              "EGroup5: 守候组5 组呼号码: \"0012345\" -> \"0012346\"\n");

    // In English the page titles, captions and list items; the values stay the file's.
    EXPECT_EQ(runCli({"--lang", "en", "diff", a, b}).out,
              "CBComm: Serial port: 1 (COM2) -> 4 (COM5)\n"
              "[Channels]\n"
              "EChName3: Channel 3 Channel name: \"\" -> \"仓库 \\\"B\\\"\"\n"
              "CB_CH3: Channel 3 Sub-audio: 0 (No tone) -> 6 (5--79.7Hz)\n"
              "CB_ENC3: Channel 3 Encrypt: 0 -> 1\n"
              "[Groups]\n"
              "EGroup5: Standby group 5 Group number: \"0012345\" -> \"0012346\"\n");

    EXPECT_EQ(runCli({"diff", a, a}).code, 0);
    CliOutcome missing = runCli({"diff", a, dir + "/none.ini"});
    EXPECT_EQ(missing.code, 2);
    EXPECT_EQ(missing.err, "文件" + dir + "/none.ini不存在!\n");
    EXPECT_EQ(runCli({"diff", a}).code, 2);

    // A sector-0 backup is a raw image, never read as a parameter file, but holds too little.
    std::ofstream(dir + "/s0.img", std::ios::binary) << std::string(4096, '\xFF');
    CliOutcome sector0 = runCli({"diff", a, dir + "/s0.img"});
    EXPECT_EQ(sector0.code, 2);
    EXPECT_NE(sector0.err.find("holds sector 0 alone"), std::string::npos) << sector0.err;
}

struct Terminal : TempDirTest {
    void SetUp() override {
        TempDirTest::SetUp();
        ini = dir + "/w.ini";
        ParamImage s0{};
        put(s0, 82, toGbk("调度").bytes());  // EChName1
        terminal.setSector(0, s0);
        writeIni(ini, {{"EChName1", "车队"}, {"Efreq2", "4000250"}, {"ERfreq2", "4000250"}});
    }
    std::string wire() { return terminal.wire(); }
    TerminalFixture terminal;
    std::string ini;
};

TEST_F(Terminal, DryRunReadsAndShowsTheChangesWithoutAWriteCommand) {
    const ParamImage before = terminal.memorySector(0);
    CliOutcome r = runCli({"write", ini, "--dry-run", "--set", "E_username=张三", "--com", std::string(kPort)});
    ASSERT_EQ(r.code, 0) << r.err;
    EXPECT_NE(r.out.find("E_username: 用户名称: \"\" -> \"张三\"\n"), std::string::npos) << r.out;
    EXPECT_NE(r.out.find("Efreq2: 信道2 发射频率: \"\" -> \"4000250\"\n"
                         "ERfreq2: 信道2 接收频率: \"\" -> \"4000250\"\n"),
              std::string::npos);
    EXPECT_NE(r.out.find("EChName1: 信道1 信道名称: \"调度\" -> \"车队\"\n"), std::string::npos);
    EXPECT_EQ(r.out.find("读取数据"), std::string::npos);  // the read's texts go to stderr

    const std::string sent = wire();
    EXPECT_NE(sent.find("R24C00001000"), std::string::npos);
    for (const char* command : {"W24C00001000", "W_FLASH", "FLUSH"}) EXPECT_EQ(sent.find(command), std::string::npos);
    EXPECT_EQ(terminal.memorySector(0), before);

    // After the write, the terminal and the file agree, also read back from a memory image.
    ASSERT_EQ(runCli({"write", ini, "--com", std::string(kPort)}).code, 0);
    ASSERT_EQ(runCli({"backup", "-o", dir + "/backup.img", "--com", std::string(kPort)}).code, 0);
    CliOutcome same = runCli({"diff", dir + "/backup.img", ini});
    EXPECT_EQ(same.code, 0) << same.out;
    EXPECT_EQ(runCli({"diff", "terminal", ini, "--com", std::string(kPort)}).code, 0);
}

TEST_F(Terminal, SetRefusesWhatTheWindowRefusesBeforeSendingAnything) {
    struct Case {
        std::string set, rule;
    };
    const Case refused[] = {
        {"Efreq3=4000120", "输入频率错误"},
        {"Efreq3=430.12", "输入频率错误"},  // MHz, off the 12.5 kHz raster
        {"Euser_id=0", "用户编号在1和14009999之间"},
        {"E_CC2=16", "色码取值范围：0--15"},
        {"EKeyLockTime=7", "取值范围为15到999"},
        {"E_CTCSS=255.1", "取值应小于255"},
        {"EGroup4=12a", "只能输入数字"},
        {"Tele3=12abc", "只能输入数字、\"*\"和\"#\""},  // the phone book's number
        {"Tele3=123456789012345678901", "最多20字节(一个汉字占2字节)"},
        {"EChName1=一二三四五六七八九", "最多16字节(一个汉字占2字节)"},
        {"CB_CH1=222", "须为0到221的序号或列表中的文字"},
        {"TA=5", "须为10到120的整数"},
        {"CB_A1=yes", "须为0或1"},
        {"EUserLabel=X", "不是写入终端的参数"},
        {"Nothing=1", "没有这个参数"},
        // A value is one value: it can add no key and no section to the file the terminal gets.
        {"EChName1=a\nEfreq9=4000000", "含有换行符"},
        {"EChName1=a\r\n[Other]", "含有回车符"},
        {"E_username=a\tb", "含有制表符"},
        {"Name1=a\nTele1=5", "含有换行符"},
    };
    for (const Case& c : refused) {
        SCOPED_TRACE(c.set);
        CliOutcome r = runCli({"write", ini, "--set", c.set, "--com", std::string(kPort)});
        EXPECT_EQ(r.code, 2);
        EXPECT_EQ(r.err, "tq350: --set " + shownValue(c.set, std::string::npos) + ": " + c.rule + "\n");
    }
    // In English, the rule in English.
    EXPECT_EQ(runCli({"--lang", "en", "write", ini, "--set", "Tele3=12abc", "--com", std::string(kPort)}).err,
              "tq350: --set Tele3=12abc: digits, \"*\" and \"#\" only\n");
    EXPECT_EQ(runCli({"write", ini, "--set", "=1"}).code, 2);
    EXPECT_EQ(runCli({"write", ini, "--dry-run", "--verify"}).code, 2);  // nothing written to read back
    EXPECT_TRUE(wire().empty());
    // MHz as the window takes it: the seven digits go to the terminal.
    CliOutcome mhz = runCli({"write", ini, "--dry-run", "--set", "Efreq2=430.125", "--com", std::string(kPort)});
    EXPECT_NE(mhz.out.find("Efreq2: 信道2 发射频率: \"\" -> \"4301250\"\n"), std::string::npos) << mhz.out << mhz.err;

    CliOutcome r = runCli({"write", ini, "--set", "euser_id=1234", "--set", "CB_CH2=5--79.7Hz", "--set", "EPassW=abc",
                           "--set", "EChName1=仓库", "--set", "Tele3=*86#10", "--set", "Name3=调度台abc",
                           "--com", std::string(kPort)});
    ASSERT_EQ(r.code, 0) << r.err;
    const ParamImage s0 = terminal.memorySector(0);
    EXPECT_EQ(std::vector<int>(s0.begin() + 20, s0.begin() + 23), (std::vector<int>{0x00, 0x04, 0xD2}));
    EXPECT_EQ(s0[76 + 26 + 22], 6);
    EXPECT_EQ(std::string(s0.begin() + 82, s0.begin() + 87), toGbk("仓库").bytes() + '\0');
    EXPECT_EQ(std::string(s0.begin() + 1647, s0.begin() + 1679), "abc3456789:;<=>?@ABCDEFGHIJKLMNO");
    const ParamImage s1 = terminal.memorySector(1);
    EXPECT_NE(std::string(s1.begin(), s1.end()).find("*86#10"), std::string::npos);
}

}  // namespace
}  // namespace tq
