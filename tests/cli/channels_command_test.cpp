// tq350 channels export and import on parameter files.
#include <gtest/gtest.h>

#include <fstream>

#include "cli_run.h"
#include "text/gbk_text.h"

namespace tq {
namespace {

using Channels = TempDirTest;

TEST_F(Channels, ExportImportAndARefusedPlanThatChangesNothing) {
    const std::string ini = dir + "/a.ini", copy = dir + "/b.ini", plan = dir + "/plan.csv";
    ASSERT_EQ(runCli({"new", ini}).code, 0);
    ASSERT_EQ(runCli({"new", copy}).code, 0);
    std::ofstream(ini, std::ios::app | std::ios::binary) << "[Other]\r\nKept=1\r\n";

    std::ofstream(plan, std::ios::binary) << "Channel,Name,RxMHz,SubAudio\r\n7,仓库,435.0250,5--79.7Hz\r\n";
    CliOutcome in = runCli({"channels", "import", plan, ini});
    ASSERT_EQ(in.code, 0) << in.err;
    EXPECT_EQ(in.out, "3个设置: 从" + plan + "写入" + ini + "\n");
    CliOutcome d = runCli({"diff", copy, ini});
    EXPECT_EQ(d.out,
              "[信道设置]\n"
              "ERfreq7: 信道7 接收频率: \"\" -> \"4350250\"\n"
              "EChName7: 信道7 信道名称: \"\" -> \"仓库\"\n"
              "CB_CH7: 信道7 亚音频选择: 0 (无亚音频) -> 6 (5--79.7Hz)\n");
    EXPECT_NE(readAll(ini).find("[Other]\r\nKept=1\r\n"), std::string::npos);

    // Exported and imported into the other file, the channels agree.
    EXPECT_EQ(runCli({"channels", "export", ini, "-o", plan}).code, 1);  // exists: --yes
    ASSERT_EQ(runCli({"channels", "export", ini, "-o", plan, "--yes"}).code, 0);
    ASSERT_EQ(runCli({"channels", "import", plan, copy}).code, 0);
    EXPECT_EQ(runCli({"diff", copy, ini}).out, "");

    const std::string before = readAll(ini);
    std::ofstream(plan, std::ios::binary)
        << "Location,Name,Frequency,Duplex,Offset,Tone,rToneFreq,cToneFreq,DtcsCode,DtcsPolarity\r\n"
           "1,Ok,438.500000,,0,TSQL,88.5,88.5,023,NN\r\n"
           "2,Bad,438.500000,,0,TSQL,88.5,69.4,023,NN\r\n";
    CliOutcome refused = runCli({"channels", "import", plan, ini});
    EXPECT_EQ(refused.code, 1);
    EXPECT_EQ(refused.err, "tq350: " + plan + ": 第3行第8列 (cToneFreq) \"69.4\": 不是本终端亚音频列表中的频率\n");
    EXPECT_EQ(runCli({"--lang", "en", "channels", "import", plan, ini}).err,
              "tq350: " + plan + ": row 3, column 8 (cToneFreq) \"69.4\": not a tone of this terminal's sub-audio list\n");
    EXPECT_EQ(readAll(ini), before);
    EXPECT_EQ(runCli({"channels", "import", plan}).code, 2);
}

}  // namespace
}  // namespace tq
