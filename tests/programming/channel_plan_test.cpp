#include "programming/channel_plan.h"

#include <gtest/gtest.h>
#include <stdlib.h>

#include <filesystem>
#include <fstream>

#include "lang/shown_text.h"
#include "paramfile/param_keys.h"
#include "programming/channel_plan_ops.h"
#include "shell/recording_shell.h"
#include "paramfile/param_values.h"
#include "settings/settings_model.h"

namespace tq {
namespace {

// The file values of every channel setting and of the two shared custom fields.
std::vector<std::string> channelValues(const SettingsModel& m) {
    std::vector<std::string> out;
    for (const ParamKey& k : paramKeys())
        if (k.key.starts_with("E_C") || k.key.starts_with("CB_") || k.key.find("freq") != std::string::npos ||
            k.key.starts_with("EChName"))
            out.push_back(k.key + "=" + keyValue(m, k).value_or("?"));
    return out;
}

// The refusals as an English run shows them (a Chinese run shows the Chinese originals).
std::vector<std::string> refusals(const ChannelPlan& plan) {
    std::vector<std::string> out;
    for (const RefusedCell& c : plan.refused) out.push_back(englishText(describe(c)));
    return out;
}

SettingsModel& applied(SettingsModel& m, const ChannelPlan& plan) {
    for (const Assignment& a : plan.settings) assign(m, a);
    return m;
}

TEST(ChannelPlan, WhatIsExportedReadsBackToTheSameChannels) {
    SettingsModel a;
    a.setText("EChName2", gbk("A,\"B\"\r\nC"));
    a.setText("Efreq2", gbk("4350125"));
    a.setText("ERfreq2", gbk("4400000"));
    a.setValue("CB_CH2", 53);  // the custom tone
    a.setText("E_CTCSS", gbk("150.1"));
    a.setValue("CB_CH3", 221);  // the custom DCS, inverted
    a.setText("E_DCS", gbk("123"));
    a.setValue("CB_CH4", 188);
    a.setText("E_CC4", gbk("15"));
    a.setValue("CB_valid4", 3);
    for (const char* flag : {"CB_A5", "CB_vox5", "CB_DAT5", "CB_ENC5", "CB_tran5", "CB_scan5", "CB_show5", "CB_OVCM5"})
        a.setChecked(flag, true);

    const std::string csv = exportChannelPlan(a);
    EXPECT_TRUE(csv.starts_with(std::string(kChannelPlanHeader) + "\r\n1,用于测试的信道一,400.0125,400.0125,无亚音频,,,收发有效,"))
        << csv;
    EXPECT_NE(csv.find("\r\n2,\"A,\"\"B\"\"\r\nC\",435.0125,440.0000,自定义频率,150.1,"), std::string::npos);
    EXPECT_NE(csv.find("\r\n4,,,,-411-DCS取反,,15,收发无效,"), std::string::npos);

    const ChannelPlan plan = readChannelPlan(csv);
    EXPECT_TRUE(plan.refused.empty());
    SettingsModel b;
    b.setText("E_CTCSS", gbk("99.9"));
    EXPECT_EQ(channelValues(applied(b, plan)), channelValues(a));
}

TEST(ChannelPlan, EveryRefusedCellIsNamedAndNothingIsSet) {
    const ChannelPlan plan = readChannelPlan(
        "Channel,Name,TxMHz,SubAudio,Custom,ColourCode,Scan\r\n"
        "1,ok,400.0125,无亚音频,,,1\r\n"
        "2,,400.0120,1--67.0Hz,,16,2\r\n"
        "33,,,,,,\r\n"
        "3,一二三四五六七八九,400.01255,自定义频率,300,,\r\n"
        "1,,,23-DCS,,,\r\n"
        "4,,,1--67.0Hz,150.1,,\r\n"
        "5,,,自定义频率,150.1,,\r\n"
        "6,,,自定义频率,88.5,,\r\n");
    const std::vector<std::string> expected = {
        "row 3, column 3 (TxMHz) \"400.0120\": Wrong frequency",
        "row 3, column 6 (ColourCode) \"16\": Colour code 0 to 15",
        "row 3, column 7 (Scan) \"2\": 0 or 1",
        "row 4, column 1 (Channel) \"33\": a channel number from 1 to 32",
        "row 5, column 2 (Name) \"一二三四五六七八九\": at most 16 bytes (a Chinese character takes 2)",
        "row 5, column 3 (TxMHz) \"400.01255\": a frequency in MHz, to 100 Hz (at most 4 decimals)",
        "row 5, column 5 (Custom) \"300\": The value must be less than 255",
        "row 6, column 1 (Channel) \"1\": channel 1 is already in row 2",
        "row 7, column 5 (Custom) \"150.1\": only with the SubAudio item \"Custom freq.\", \"Custom DCS\" or \"Custom DCS inv.\"",
        "row 9, column 5 (Custom) \"88.5\": one custom value serves every channel; row 8 gives 150.1",
    };
    EXPECT_EQ(refusals(plan), expected);
    EXPECT_TRUE(plan.settings.empty());
    EXPECT_EQ(describe(readChannelPlan("Channel,Colour\r\n").refused.at(0)),
              "第1行第2列 (Colour) \"Colour\": 不是信道表的列");
    EXPECT_EQ(describe(readChannelPlan("Channel,Name\r\n\"1,x\r\n").refused.at(0)), "第2行: 引号没有结束");
}

constexpr const char* kChirpHeader =
    "Location,Name,Frequency,Duplex,Offset,Tone,rToneFreq,cToneFreq,DtcsCode,DtcsPolarity,Mode,TStep,Skip,Comment\r\n";

TEST(ChannelPlan, ChirpLayoutGivesFrequenciesNamesAndTones) {
    const ChannelPlan plan = readChannelPlan(std::string(kChirpHeader) +
                                             "1,Repeater,439.975000,-,5.000000,Tone,88.5,88.5,023,NN,FM,12.50,,\r\n"
                                             "3,Split,440.100000,split,445.100000,DTCS,88.5,88.5,411,RR,FM,12.50,,\r\n"
                                             "4,Plain,438.500000,,0.000000,,88.5,88.5,023,NN,FM,12.50,,\r\n");
    ASSERT_TRUE(plan.refused.empty()) << describe(plan.refused[0]);
    SettingsModel m;
    applied(m, plan);
    EXPECT_EQ(toUtf8(m.text("EChName1")), "Repeater");
    EXPECT_EQ(m.text("ERfreq1").bytes(), "4399750");
    EXPECT_EQ(m.text("Efreq1").bytes(), "4349750");
    EXPECT_EQ(m.value("CB_CH1"), 9);  // 8--88.5Hz
    EXPECT_EQ(m.value("CB_valid1"), 1);  // sent only, as CHIRP's Tone mode
    EXPECT_EQ(m.text("Efreq3").bytes(), "4451000");
    EXPECT_EQ(m.value("CB_CH3"), 188);  // -411-DCS取反
    EXPECT_EQ(m.value("CB_valid3"), 0);
    EXPECT_EQ(m.text("Efreq4").bytes(), "4385000");
    EXPECT_EQ(m.value("CB_CH4"), 0);
}

TEST(ChannelPlan, ChirpTonesTheTerminalLacksAreRefused) {
    const ChannelPlan plan = readChannelPlan(std::string(kChirpHeader) +
                                             "1,A,439.975000,,0,TSQL,88.5,69.4,023,NN,FM,12.50,,\r\n"
                                             "2,B,439.975000,,0,DTCS,88.5,88.5,036,NN,FM,12.50,,\r\n"
                                             "3,C,439.975000,,0,DTCS,88.5,88.5,023,NR,FM,12.50,,\r\n"
                                             "5,D,439.975000,,0,TSQL-R,88.5,88.5,023,NN,FM,12.50,,\r\n"
                                             "6,E,439.975000,off,0,,88.5,88.5,023,NN,FM,12.50,,\r\n");
    const std::vector<std::string> expected = {
        "row 2, column 8 (cToneFreq) \"69.4\": not a tone of this terminal's sub-audio list",
        "row 3, column 9 (DtcsCode) \"036\": not a DCS code of this terminal's sub-audio list",
        "row 4, column 10 (DtcsPolarity) \"NR\": one polarity both ways (NN or RR) on this terminal",
        "row 5, column 6 (Tone) \"TSQL-R\": not offered by this terminal (\"\", Tone, TSQL or DTCS)",
        "row 6, column 4 (Duplex) \"off\": this terminal has no receive-only channel",
    };
    EXPECT_EQ(refusals(plan), expected);
    EXPECT_TRUE(plan.settings.empty());
}

}  // namespace
}  // namespace tq

namespace tq {
namespace {

TEST(ChannelPlanFile, ARefusedImportSaysSoOnceAndChangesNothing) {
    char folder[] = "/tmp/tq350-plan-XXXXXX";
    ASSERT_NE(::mkdtemp(folder), nullptr);
    const std::string path = std::string(folder) + "/plan";
    SettingsModel model;
    RecordingShell shell;
    shell.files = {path};
    ASSERT_EQ(exportChannelPlanFile(model, shell), FileOutcome::Done);  // ".csv" added
    EXPECT_EQ(shell.messages(), std::vector<std::string>{"提示信息: 数据已存盘"});

    std::ofstream(path + ".csv", std::ios::binary) << "Channel,Name,ColourCode\r\n1,x,16\r\n2,y,99\r\n";
    shell.files = {path + ".csv"};
    shell.calls.clear();
    EXPECT_EQ(importChannelPlanFile(model, shell), FileOutcome::Failed);
    EXPECT_EQ(shell.messages(), std::vector<std::string>{"错误信息: " + path + ".csv:\n"
                                                         "第2行第3列 (ColourCode) \"16\": 色码取值范围：0--15\n"
                                                         "第3行第3列 (ColourCode) \"99\": 色码取值范围：0--15"});
    EXPECT_EQ(toUtf8(model.text("EChName1")), "用于测试的信道一");
    std::filesystem::remove_all(folder);
}

}  // namespace
}  // namespace tq
