// tq350 channels export and import on parameter files.
#include <gtest/gtest.h>

#include <fstream>

#include "cli_run.h"
#include "text/gbk_text.h"

namespace tq {
namespace {

using Channels = TempDirTest;

// The header row of a CHIRP channel table; tests append data rows to it and expect a CHIRP-layout
// export to start with it.
constexpr const char* kChirpHeader =
    "Location,Name,Frequency,Duplex,Offset,Tone,rToneFreq,cToneFreq,DtcsCode,DtcsPolarity,RxDtcsCode,CrossMode,Mode,"
    "TStep,Skip,Power,Comment,URCALL,RPT1CALL,RPT2CALL,DVCODE\r\n";

TEST_F(Channels, ExportImportAndARefusedPlanThatChangesNothing) {
    const std::string ini = dir + "/a.ini", copy = dir + "/b.ini", plan = dir + "/plan.csv";
    ASSERT_EQ(runCli({"new", ini}).code, 0);
    ASSERT_EQ(runCli({"new", copy}).code, 0);
    // An unrelated section is appended so the check below can show that an import keeps it in
    // place.
    std::ofstream(ini, std::ios::app | std::ios::binary) << "[Other]\r\nKept=1\r\n";

    // The one row sets three settings of channel 7: receive frequency 435.0250 MHz, stored as
    // "4350250"; the name; and sub-audio item 6, given by its list text.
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
    // An empty diff shows that export followed by import carries every channel setting from one
    // file to the other.
    EXPECT_EQ(runCli({"diff", copy, ini}).out, "");

    const std::string before = readAll(ini);
    std::ofstream(plan, std::ios::binary)
        << "Location,Name,Frequency,Duplex,Offset,Tone,rToneFreq,cToneFreq,DtcsCode,DtcsPolarity\r\n"
           "1,Ok,438.500000,,0,TSQL,88.5,88.5,023,NN\r\n"
           "2,Bad,438.500000,off,0,TSQL,88.5,88.5,023,NN\r\n";
    CliOutcome refused = runCli({"channels", "import", plan, ini});
    EXPECT_EQ(refused.code, 1);
    EXPECT_EQ(refused.err, "tq350: " + plan + ": 第3行第4列(Duplex) \"off\": 本终端没有只收不发的信道\n");
    // The whole import is refused, so the file is byte for byte as before, even though row 1 was
    // valid.
    EXPECT_EQ(readAll(ini), before);
    // No target file, a --first of 33 and an unknown --layout are usage errors, code 2.
    EXPECT_EQ(runCli({"channels", "import", plan}).code, 2);
    EXPECT_EQ(runCli({"channels", "import", plan, ini, "--first", "33"}).code, 2);
    EXPECT_EQ(runCli({"channels", "export", ini, "-o", plan, "--layout", "rt"}).code, 2);
}

// A value is one value: a name that would add a key or a section to the file is refused and
// the file is not touched; a name that only looks like one is a name.
TEST_F(Channels, HostileNamesLeaveTheFileAsItWas) {
    const std::string ini = dir + "/a.ini", plan = dir + "/plan.csv";
    ASSERT_EQ(runCli({"new", ini}).code, 0);
    const std::string before = readAll(ini);
    struct Case {
        std::string name, line;
    };
    // Each name embeds a line feed, carriage return or tab, and the error shows it escaped.
    const Case cases[] = {
        {"a\nEfreq9=4000000", "第2行第2列(Name) \"a\\nEfreq9=4000000\": 含有换行符"},
        {"a\r\n[Other]", "第2行第2列(Name) \"a\\r\\n[Other]\": 含有回车符"},
        {"a\tb", "第2行第2列(Name) \"a\\tb\": 含有制表符"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.line);
        // Each name is tried in both a plain and a CHIRP layout.
        for (const std::string& csv : {"Channel,Name\r\n3,\"" + c.name + "\"\r\n",
                                       "Location,Name,Frequency\r\n3,\"" + c.name + "\",146.525\r\n"}) {
            std::ofstream(plan, std::ios::binary) << csv;
            CliOutcome r = runCli({"channels", "import", plan, ini, "--skip-invalid"});
            EXPECT_EQ(r.code, 1);
            // Even with --skip-invalid the row is reported and the exit is 1. The expected text
            // splits c.line at "第2列", so "第2行第2列(Name) ..." becomes "第2行已跳过: 第2列(Name) ...".
            EXPECT_EQ(r.err, "tq350: " + plan + ": " + c.line.substr(0, c.line.find("第2列")) + "已跳过: " +
                                 c.line.substr(c.line.find("第2列")) + "\n");
            EXPECT_EQ(readAll(ini), before);
        }
    }
    // Names that only look like a section header or a key=value line are taken as plain names:
    // show lists them as values, and the file holds no line starting "[Other]".
    std::ofstream(plan, std::ios::binary) << "Channel,Name\r\n3,[Other]\r\n4,Key=value\r\n";
    ASSERT_EQ(runCli({"channels", "import", plan, ini}).code, 0);
    CliOutcome shown = runCli({"show", ini});
    EXPECT_NE(shown.out.find("\nEChName3=[Other]\n"), std::string::npos);
    EXPECT_NE(shown.out.find("\nEChName4=Key=value\n"), std::string::npos);
    EXPECT_EQ(readAll(ini).find("\r\n[Other]"), std::string::npos);
}

TEST_F(Channels, SkipInvalidAndRenumberTakeAPlanOfFortyRowsFromZero) {
    const std::string ini = dir + "/a.ini", plan = dir + "/plan.csv";
    ASSERT_EQ(runCli({"new", ini}).code, 0);
    std::string csv = kChirpHeader;
    // Forty rows with Location 0 to 39; only 1 to 32 are channel numbers, so row 0 and rows 33 to
    // 39 are out of range.
    for (int i = 0; i < 40; ++i)
        csv += std::to_string(i) + ",CH" + std::to_string(i) +
               ",446.012500,,0.000000,,88.5,88.5,023,NN,023,Tone->Tone,NFM,12.50,,5.0W,,,,,\r\n";
    std::ofstream(plan, std::ios::binary) << csv;
    const std::string before = readAll(ini);

    CliOutcome strict = runCli({"channels", "import", plan, ini});
    EXPECT_EQ(strict.code, 1);
    EXPECT_TRUE(strict.err.starts_with("tq350: " + plan + ": 第2行第1列(Location) \"0\": 信道号须为1到32\n")) << strict.err;
    EXPECT_TRUE(strict.err.ends_with("tq350: 用--renumber可按行的顺序从信道1排起\n")) << strict.err;
    EXPECT_EQ(readAll(ini), before);

    CliOutcome skip = runCli({"channels", "import", plan, ini, "--skip-invalid"});
    EXPECT_EQ(skip.code, 0) << skip.err;
    // Rows 0 and 33 to 39 are skipped: 8 lines, plus the hint line, make 9.
    EXPECT_EQ(std::count(skip.err.begin(), skip.err.end(), '\n'), 9);  // 8 rows, then the hint
    EXPECT_TRUE(skip.out.starts_with("已导入32行, 跳过8行\n")) << skip.out;

    ASSERT_EQ(runCli({"new", ini, "--yes"}).code, 0);
    CliOutcome renumbered = runCli({"--lang", "en", "channels", "import", plan, ini, "--renumber", "--skip-invalid"});
    EXPECT_EQ(renumbered.code, 0) << renumbered.err;
    EXPECT_TRUE(renumbered.err.starts_with(
        "tq350: " + plan + ": row 34 skipped: the rows have reached channel 32; no channel is left for this row\n"))
        << renumbered.err;
    EXPECT_TRUE(renumbered.out.starts_with("32 rows imported, 8 skipped\n")) << renumbered.out;
    const std::string shown = runCli({"show", ini}).out;
    EXPECT_NE(shown.find("\nEChName1=CH0\n"), std::string::npos);
    EXPECT_NE(shown.find("\nEChName32=CH31\n"), std::string::npos);
    EXPECT_NE(shown.find("\nCB_A32=1\n"), std::string::npos);
}

TEST_F(Channels, AChirpExportImportsBackToTheSameSettings) {
    const std::string ini = dir + "/a.ini", copy = dir + "/b.ini", plan = dir + "/chirp.csv";
    ASSERT_EQ(runCli({"new", ini}).code, 0);
    std::ofstream(plan, std::ios::binary) << kChirpHeader
                                          << "1,Simplex,438.500000,,0.000000,,88.5,88.5,023,NN,023,Tone->Tone,NFM,"
                                             "12.50,,5.0W,,,,,\r\n"
                                             "2,Repeater,439.975000,-,5.000000,Tone,88.5,88.5,023,NN,023,Tone->Tone,"
                                             "FM,12.50,S,5.0W,,,,,\r\n"
                                             "3,Dcs,446.012500,,0.000000,DTCS,88.5,88.5,411,RR,411,Tone->Tone,NFM,"
                                             "12.50,,5.0W,,,,,\r\n";
    ASSERT_EQ(runCli({"channels", "import", plan, ini}).code, 0);
    ASSERT_EQ(runCli({"new", copy}).code, 0);
    ASSERT_EQ(runCli({"channels", "import", plan, copy}).code, 0);

    // A new file holds channel 16 as digital, which CHIRP's table cannot express. The export still
    // succeeds and reports that channel on stderr.
    CliOutcome out = runCli({"channels", "export", ini, "-o", plan, "--layout", "chirp", "--yes"});
    ASSERT_EQ(out.code, 0);
    EXPECT_EQ(out.err, "tq350: " + plan + ": 信道16是数字信道, CHIRP的信道表没有数字信道, 未导出\n");
    EXPECT_TRUE(readAll(plan).starts_with(kChirpHeader));
    ASSERT_EQ(runCli({"channels", "import", plan, copy}).code, 0);
    // Importing the export back into a file that had the same three channels gives an empty diff.
    EXPECT_EQ(runCli({"diff", ini, copy}).out, "");
}

}  // namespace
}  // namespace tq
