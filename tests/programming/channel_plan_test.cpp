/*
 * Tests how channel plans are written and read as CSV. exportChannelPlan and exportChirpPlan turn
 * a SettingsModel into text, and readChannelPlan turns text back into a ChannelPlan of
 * assignments, refused cells, warnings and row counts. The helpers here apply a plan to a fresh
 * model so that channel values can be compared, and they check each refusal through its English
 * text. The cases cover this program's own layout, CHIRP's layout with its defaults and tone
 * modes, names holding control characters, skipping and renumbering through PlanOptions, and files
 * of another kind. They also cover the file dialog run through a RecordingShell, where a plan with
 * refused rows changes the model only after the user answers OK.
 */
#include "programming/channel_plan.h"

#include <gtest/gtest.h>
#include <stdlib.h>

#include <algorithm>
#include <filesystem>
#include <fstream>

#include "lang/shown_text.h"
#include "paramfile/param_keys.h"
#include "paramfile/param_values.h"
#include "programming/channel_plan_ops.h"
#include "settings/settings_model.h"
#include "shell/recording_shell.h"
#include "text/csv.h"

namespace tq {
namespace {

// The file values of every channel setting and of the two shared custom fields.
std::vector<std::string> channelValues(const SettingsModel& m) {
    std::vector<std::string> out;
    // The filter keeps E_C keys (E_CTCSS and the E_CC colour codes), every CB_ key, any key
    // holding freq, the names and E_DCS. A key with no value shows as "?", so an absent value
    // still takes part in the comparison.
    for (const ParamKey& k : paramKeys())
        if (k.key.starts_with("E_C") || k.key.starts_with("CB_") || k.key.find("freq") != std::string::npos ||
            k.key.starts_with("EChName") || k.key == "E_DCS")
            out.push_back(k.key + "=" + keyValue(m, k).value_or("?"));
    return out;
}

// Each refusal as the English run shows it, which also proves every text has its English.
std::vector<std::string> refusals(const std::vector<RefusedCell>& cells) {
    std::vector<std::string> out;
    for (const RefusedCell& c : cells) out.push_back(englishText(describe(c)));
    return out;
}
// Overload for a whole plan: it reads only the plan's refused cells, never its warnings.
std::vector<std::string> refusals(const ChannelPlan& plan) { return refusals(plan.refused); }

// What a plan sets, as "key=value", sorted.
std::vector<std::string> settingsOf(const ChannelPlan& plan) {
    std::vector<std::string> out;
    for (const Assignment& a : plan.settings) out.push_back(a.key->key + "=" + toUtf8(GbkText(a.value)));
    // Sorting makes the comparison independent of the order in which readChannelPlan emits its
    // assignments. The with helper in the CHIRP test sorts its expected lists the same way.
    std::sort(out.begin(), out.end());
    return out;
}

// Applies every assignment of the plan to m in order and returns m itself, so a test can apply and
// read in one expression.
SettingsModel& applied(SettingsModel& m, const ChannelPlan& plan) {
    for (const Assignment& a : plan.settings) assign(m, a);
    return m;
}

TEST(ChannelPlan, WhatIsExportedReadsBackToTheSameChannels) {
    SettingsModel a;
    // A name holding a comma and quotes forces CSV quoting; the export is expected to write it as
    // "A,""B"" C" with each quote doubled.
    a.setText("EChName2", gbk("A,\"B\" C"));
    // The frequency fields hold units of 100 Hz, so 4350125 appears in the CSV as 435.0125 and
    // 4400000 as 440.0000.
    a.setText("Efreq2", gbk("4350125"));
    a.setText("ERfreq2", gbk("4400000"));
    a.setValue("CB_CH2", 53);  // the custom tone
    a.setText("E_CTCSS", gbk("150.1"));
    a.setValue("CB_CH3", 221);  // the custom DCS, inverted
    a.setText("E_DCS", gbk("123"));
    // Item 188 on channel 4 with colour code 15 and CB_valid 3 is expected in the export as the
    // list entry "-411-DCS取反" and the work text "收发无效", with empty frequency cells.
    a.setValue("CB_CH4", 188);
    a.setText("E_CC4", gbk("15"));
    a.setValue("CB_valid4", 3);
    // Checking every flag of channel 5 shows that each checkbox survives the round trip.
    for (const char* flag : {"CB_A5", "CB_vox5", "CB_DAT5", "CB_ENC5", "CB_tran5", "CB_scan5", "CB_show5", "CB_OVCM5"})
        a.setChecked(flag, true);

    const std::string csv = exportChannelPlan(a);
    // A fresh model already holds channel 1 with its default name and 400.0125 MHz, so the first
    // data row comes from defaults rather than from anything set above. Rows end in CRLF,
    // including the header.
    EXPECT_TRUE(csv.starts_with(std::string(kChannelPlanHeader) + "\r\n1,用于测试的信道一,400.0125,400.0125,无亚音频,,,收发有效,"))
        << csv;
    EXPECT_NE(csv.find("\r\n2,\"A,\"\"B\"\" C\",435.0125,440.0000,自定义频率,150.1,"), std::string::npos);
    EXPECT_NE(csv.find("\r\n4,,,,-411-DCS取反,,15,收发无效,"), std::string::npos);

    // Reading its own export must refuse nothing.
    const ChannelPlan plan = readChannelPlan(csv);
    EXPECT_TRUE(plan.refused.empty());
    SettingsModel b;
    // b starts with a custom tone of 99.9 while a has 150.1, so equality proves that the plan
    // carries E_CTCSS rather than both models sharing a default.
    b.setText("E_CTCSS", gbk("99.9"));
    EXPECT_EQ(channelValues(applied(b, plan)), channelValues(a));
}

TEST(ChannelPlan, EveryRefusedCellIsNamedOnceAndNothingIsSet) {
    // Row numbers count the header as row 1, so the first data line is row 2; columns count from
    // 1. Each bad row below breaks a different rule.
    const ChannelPlan plan = readChannelPlan(
        "Channel,Name,TxMHz,SubAudio,Custom,ColourCode,Scan\r\n"
        "1,ok,400.0125,无亚音频,,,1\r\n"
        "2,,400.0120,1--67.0Hz,,16,2\r\n"
        "33,,,,,,\r\n"
        "3,,1000.0000,自定义频率,300,,\r\n"
        "1,,,23-DCS,,,\r\n"
        "4,,,1--67.0Hz,150.1,,\r\n"
        "5,,,自定义频率,150.1,,\r\n"
        "6,,,自定义频率,88.5,,\r\n"
        "7,,400.01255,,,,\r\n");
    // The raster step is 12.5 kHz (0.0125 MHz). So 400.0120 lies between 400.0000 and 400.0125,
    // and 400.01255 lies between 400.0125 and 400.0250. 1000.0000 is above the top, so the only
    // nearest value is 999.9875. Row 4 is refused only for channel 33, whatever its empty cells
    // hold. Row 6 repeats channel 1 from row 2. Row 9 offers a second custom value after row 8 set
    // 150.1.
    const std::vector<std::string> expected = {
        "row 3, column 3 (TxMHz) \"400.0120\": a channel frequency is a multiple of 12.5 kHz from 30 to 999.9875 MHz; "
        "the nearest are 400.0000 and 400.0125 MHz",
        "row 3, column 6 (ColourCode) \"16\": Colour code 0 to 15",
        "row 3, column 7 (Scan) \"2\": 0 or 1",
        "row 4, column 1 (Channel) \"33\": a channel number from 1 to 32",
        "row 5, column 3 (TxMHz) \"1000.0000\": a channel frequency is a multiple of 12.5 kHz from 30 to 999.9875 MHz; "
        "the nearest is 999.9875 MHz",
        "row 5, column 5 (Custom) \"300\": The value must be less than 255",
        "row 6, column 1 (Channel) \"1\": channel 1 is already in row 2",
        "row 7, column 5 (Custom) \"150.1\": only with the SubAudio item Custom freq., Custom DCS or Custom DCS inv.",
        "row 9, column 5 (Custom) \"88.5\": one custom value serves every channel; row 8 gives 150.1",
        "row 10, column 3 (TxMHz) \"400.01255\": a channel frequency is a multiple of 12.5 kHz from 30 to 999.9875 MHz; "
        "the nearest are 400.0125 and 400.0250 MHz",
    };
    EXPECT_EQ(refusals(plan), expected);
    // With default options a single refused cell leaves settings empty, so even the valid row 2 is
    // not set.
    EXPECT_TRUE(plan.settings.empty());
    // describe yields the Chinese text itself; only englishText turns it into the English that
    // refusals compares.
    EXPECT_EQ(describe(plan.refused[1]), "第3行第6列(ColourCode) \"16\": 色码取值范围：0--15");
    // An unknown header name is refused on row 1, and the header cell itself is quoted as the
    // value.
    EXPECT_EQ(refusals(readChannelPlan("Channel,Colour\r\n")),
              std::vector<std::string>{"row 1, column 2 (Colour) \"Colour\": not a column of a channel plan"});
}

// A value is one value: a name (or any cell) with a line break, a carriage return, a tab or
// another control character is refused wherever it comes from, so nothing can add a key or a
// section to the parameter file. A name that only looks like a key or a section is a name.
TEST(ChannelPlan, HostileNamesAreRefusedInBothLayouts) {
    struct Case {
        std::string name, rule;
    };
    const Case cases[] = {
        {"a\nEfreq9=4000000", "holds a line break"},
        {"a\r\n[Other]", "holds a carriage return"},
        {"a\rb", "holds a carriage return"},
        {"a\tb", "holds a tab"},
        {"a\x1B[2J", "holds the control character 0x1B"},
        {"[Other]", ""},
        {"Key=value", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Quoting lets the raw control characters pass the CSV parser into the Name cell. The
        // check therefore falls on the cell value, not on how lines are split.
        const std::string quoted = "\"" + c.name + "\"";
        // The same name is tried in this program's layout and in CHIRP's Location, Name, Frequency
        // layout; in both, Name is column 2.
        for (const std::string& csv : {"Channel,Name\r\n3," + quoted + "\r\n",
                                       "Location,Name,Frequency\r\n3," + quoted + ",146.525000\r\n"}) {
            // skipInvalid is on and first is 0, so rows keep their own channel numbers. Even so,
            // the one refused row leaves settings empty, because it is the only row.
            const ChannelPlan plan = readChannelPlan(csv, PlanOptions{true, 0});
            if (c.rule.empty()) {
                EXPECT_TRUE(plan.refused.empty());
                SettingsModel m;
                // A name that only looks like a key line or a section header is stored verbatim as
                // channel 3's name.
                EXPECT_EQ(toUtf8(applied(m, plan).text("EChName3")), c.name);
                continue;
            }
            ASSERT_EQ(plan.refused.size(), 1u);
            EXPECT_EQ(plan.refused[0].column, 2);
            EXPECT_EQ(englishText(plan.refused[0].rule), c.rule);
            EXPECT_TRUE(plan.settings.empty());
            // The description quotes the cell but must not carry the control character itself.
            EXPECT_EQ(describe(plan.refused[0]).find_first_of("\r\n\t\x1B"), std::string::npos);  // shown on one line
        }
    }
}

// CHIRP's 21 column names in CHIRP's order. The tests show that readChannelPlan finds columns by
// header name, since some files below leave columns out.
constexpr const char* kChirpHeader =
    "Location,Name,Frequency,Duplex,Offset,Tone,rToneFreq,cToneFreq,DtcsCode,DtcsPolarity,RxDtcsCode,CrossMode,Mode,"
    "TStep,Skip,Power,Comment,URCALL,RPT1CALL,RPT2CALL,DVCODE\r\n";

// CHIRP's rows as CHIRP's reader takes them, each against what it sets on channel 1 or why it
// is refused.
TEST(ChannelPlan, ChirpRowsMeanWhatTheyMeanToChirp) {
    struct Case {
        const char* what;
        std::string row;  // from Location to Skip; the columns after it are CHIRP's defaults
        std::vector<std::string> sets;
        std::string refused;
    };
    // What a plain simplex FM row sets on channel 1: the CB_A flag, sub-audio item 0, scan on,
    // name A, and equal transmit and receive frequencies of 146.525 MHz in 100 Hz units.
    const std::vector<std::string> simplex = {"CB_A1=1", "CB_CH1=0", "CB_scan1=1", "EChName1=A", "ERfreq1=1465250",
                                              "Efreq1=1465250"};
    // Replaces any entry whose key matches a new one and appends the others, then sorts to match
    // settingsOf. For example, with({"CB_scan1=0"}) swaps out CB_scan1=1.
    auto with = [&](std::vector<std::string> more) {
        std::vector<std::string> out = simplex;
        for (std::string& m : more) {
            auto same = std::find_if(out.begin(), out.end(), [&](const std::string& s) {
                return s.substr(0, s.find('=')) == m.substr(0, m.find('='));
            });
            if (same != out.end()) *same = m;
            else out.push_back(m);
        }
        std::sort(out.begin(), out.end());
        return out;
    };
    // Tone sends rToneFreq only (88.5 gives item 9, CB_valid 1), while TSQL uses cToneFreq both
    // ways (100.0 gives item 13, CB_valid 0). DTCS takes DtcsCode: 023 normal gives 54, 023
    // inverted gives 138, 025 inverted gives 139. With Cross, a sending mode gives CB_valid 1 and
    // a receiving mode gives CB_valid 2, and the polarity letter on that side chooses inversion. A
    // tone or code missing from the list becomes custom item 53 or 221 and sets E_CTCSS or E_DCS.
    const Case cases[] = {
        {"FM, no tone", "1,A,146.525000,,0.600000,,88.5,88.5,023,NN,023,Tone->Tone,FM,5.00,", simplex, ""},
        {"NFM, skipped by scan", "1,A,146.525000,,0.600000,,88.5,88.5,023,NN,023,Tone->Tone,NFM,5.00,S",
         with({"CB_scan1=0"}), ""},
        {"priority scan", "1,A,146.525000,,0.600000,,88.5,88.5,023,NN,023,Tone->Tone,FM,5.00,P", simplex, ""},
        {"AM", "1,A,146.525000,,0.600000,,88.5,88.5,023,NN,023,Tone->Tone,AM,5.00,", {},
         "row 2, column 13 (Mode) \"AM\": not a mode of this terminal (analog channels in FM or NFM only)"},
        {"DMR", "1,A,146.525000,,0.600000,,88.5,88.5,023,NN,023,Tone->Tone,DMR,5.00,", {},
         "row 2, column 13 (Mode) \"DMR\": not a mode of this terminal (analog channels in FM or NFM only)"},
        {"Tone: sent only", "1,A,146.525000,,0.600000,Tone,88.5,100.0,023,NN,023,Tone->Tone,FM,5.00,",
         with({"CB_CH1=9", "CB_valid1=1"}), ""},
        {"TSQL: cToneFreq both ways", "1,A,146.525000,,0.600000,TSQL,88.5,100.0,023,NN,023,Tone->Tone,FM,5.00,",
         with({"CB_CH1=13", "CB_valid1=0"}), ""},
        {"DTCS NN", "1,A,146.525000,,0.600000,DTCS,88.5,88.5,023,NN,025,Tone->Tone,FM,5.00,",
         with({"CB_CH1=54", "CB_valid1=0"}), ""},
        {"DTCS RR", "1,A,146.525000,,0.600000,DTCS,88.5,88.5,23,RR,023,Tone->Tone,FM,5.00,",
         with({"CB_CH1=138", "CB_valid1=0"}), ""},
        {"DTCS NR", "1,A,146.525000,,0.600000,DTCS,88.5,88.5,023,NR,023,Tone->Tone,FM,5.00,", {},
         "row 2, column 10 (DtcsPolarity) \"NR\": one polarity both ways on this terminal (NN or RR)"},
        {"TSQL-R", "1,A,146.525000,,0.600000,TSQL-R,88.5,88.5,023,NN,023,Tone->Tone,FM,5.00,", {},
         "row 2, column 6 (Tone) \"TSQL-R\": this terminal does not offer TSQL-R"},
        {"Cross Tone->", "1,A,146.525000,,0.600000,Cross,88.5,100.0,023,NN,023,Tone->,FM,5.00,",
         with({"CB_CH1=9", "CB_valid1=1"}), ""},
        {"Cross ->Tone", "1,A,146.525000,,0.600000,Cross,88.5,100.0,023,NN,023,->Tone,FM,5.00,",
         with({"CB_CH1=13", "CB_valid1=2"}), ""},
        {"Cross DTCS->", "1,A,146.525000,,0.600000,Cross,88.5,88.5,023,RN,025,DTCS->,FM,5.00,",
         with({"CB_CH1=138", "CB_valid1=1"}), ""},
        {"Cross ->DTCS", "1,A,146.525000,,0.600000,Cross,88.5,88.5,023,NR,025,->DTCS,FM,5.00,",
         with({"CB_CH1=139", "CB_valid1=2"}), ""},
        {"Cross Tone->Tone, equal", "1,A,146.525000,,0.600000,Cross,88.5,88.5,023,NN,023,Tone->Tone,FM,5.00,",
         with({"CB_CH1=9", "CB_valid1=0"}), ""},
        {"Cross Tone->Tone, unequal", "1,A,146.525000,,0.600000,Cross,88.5,100.0,023,NN,023,Tone->Tone,FM,5.00,", {},
         "row 2, column 12 (CrossMode) \"Tone->Tone\": the same sub-audio both ways on this terminal"},
        {"Cross DTCS->DTCS, equal", "1,A,146.525000,,0.600000,Cross,88.5,88.5,025,RR,025,DTCS->DTCS,FM,5.00,",
         with({"CB_CH1=139", "CB_valid1=0"}), ""},
        {"Cross DTCS->DTCS, unequal", "1,A,146.525000,,0.600000,Cross,88.5,88.5,023,NN,025,DTCS->DTCS,FM,5.00,", {},
         "row 2, column 12 (CrossMode) \"DTCS->DTCS\": the same sub-audio both ways on this terminal"},
        {"Cross Tone->DTCS", "1,A,146.525000,,0.600000,Cross,88.5,88.5,023,NN,023,Tone->DTCS,FM,5.00,", {},
         "row 2, column 12 (CrossMode) \"Tone->DTCS\": the same sub-audio both ways on this terminal"},
        {"a tone the list lacks", "1,A,146.525000,,0.600000,TSQL,88.5,69.4,023,NN,023,Tone->Tone,FM,5.00,",
         with({"CB_CH1=53", "CB_valid1=0", "E_CTCSS=69.4"}), ""},
        {"a code the list lacks", "1,A,146.525000,,0.600000,DTCS,88.5,88.5,036,RR,023,Tone->Tone,FM,5.00,",
         with({"CB_CH1=221", "CB_valid1=0", "E_DCS=036"}), ""},
        {"duplex +", "1,A,146.525000,+,0.600000,,88.5,88.5,023,NN,023,Tone->Tone,FM,5.00,", with({"Efreq1=1471250"}),
         ""},
        {"duplex -", "1,A,146.525000,-,0.600000,,88.5,88.5,023,NN,023,Tone->Tone,FM,5.00,", with({"Efreq1=1459250"}),
         ""},
        {"split", "1,A,146.525000,split,446.000000,,88.5,88.5,023,NN,023,Tone->Tone,FM,5.00,",
         with({"Efreq1=4460000"}), ""},
        {"duplex off", "1,A,146.525000,off,0.600000,,88.5,88.5,023,NN,023,Tone->Tone,FM,5.00,", {},
         "row 2, column 4 (Duplex) \"off\": this terminal has no receive-only channel"},
        {"off the raster, named once", "1,A,446.006250,,0.000000,,88.5,88.5,023,NN,023,Tone->Tone,FM,5.00,", {},
         "row 2, column 3 (Frequency) \"446.006250\": a channel frequency is a multiple of 12.5 kHz from 30 to "
         "999.9875 MHz; the nearest are 446.0000 and 446.0125 MHz"},
        {"below the lowest", "1,A,29.993750,,0.000000,,88.5,88.5,023,NN,023,Tone->Tone,FM,5.00,", {},
         "row 2, column 3 (Frequency) \"29.993750\": a channel frequency is a multiple of 12.5 kHz from 30 to "
         "999.9875 MHz; the nearest is 30.0000 MHz"},
        {"the offset makes the transmit frequency", "1,A,146.525000,+,0.006250,,88.5,88.5,023,NN,023,Tone->Tone,FM,5.00,",
         {},
         "row 2, column 5 (Offset) \"0.006250\": the transmit frequency 146.531250 MHz: a channel frequency is a "
         "multiple of 12.5 kHz from 30 to 999.9875 MHz; the nearest are 146.5250 and 146.5375 MHz"},
        {"empty frequency: an empty channel", "1,A,,,0.600000,,88.5,88.5,023,NN,023,Tone->Tone,FM,5.00,", {}, ""},
        {"frequency 0: an empty channel", "1,A,0.000000,,0.600000,,88.5,88.5,023,NN,023,Tone->Tone,FM,5.00,", {}, ""},
        {"a comment line", "# 1,A,146.525000,,0.600000,,88.5,88.5,023,NN,023,Tone->Tone,FM,5.00,", {}, ""},
        {"fewer values than the header", "1,A,146.525000", {}, "row 2: fewer values than the header names"},
        {"a name cut to its field", "1,一二三四五六七八九,146.525000,,0.600000,,88.5,88.5,023,NN,023,Tone->Tone,FM,5.00,",
         with({"EChName1=一二三四五六七八"}), ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Each row is completed with CHIRP's defaults from Power to DVCODE, which gives the 21
        // values the header names.
        const ChannelPlan plan = readChannelPlan(kChirpHeader + c.row + ",5.0W,,,,,\r\n");
        // Duplex + or - moves only the transmit frequency Efreq1 by Offset: 146.525 + 0.6 =
        // 147.125, stored as 1471250, while ERfreq1 keeps 146.525. With split, Offset is the
        // transmit frequency itself.
        EXPECT_EQ(settingsOf(plan), c.sets);
        // A refused row sets nothing and gives exactly one refusal. An empty or zero frequency, or
        // a line starting with #, gives neither settings nor a refusal. A short row is refused
        // with no column named.
        EXPECT_EQ(refusals(plan), c.refused.empty() ? std::vector<std::string>{} : std::vector<std::string>{c.refused});
    }

    // Nine CJK characters take 18 bytes in GBK, so the name is cut to eight characters (16 bytes).
    // The cut is reported as a warning, not a refusal, and the row is still set.
    const ChannelPlan cut = readChannelPlan(std::string(kChirpHeader) + "1,一二三四五六七八九,146.525000,,0,,88.5,88.5,023,NN,"
                                            "023,Tone->Tone,FM,5.00,,5.0W,,,,,\r\n");
    EXPECT_EQ(refusals(cut.warnings),
              std::vector<std::string>{"row 2, column 2 (Name) \"一二三四五六七八九\": longer than 16 bytes; cut to "
                                       "\"一二三四五六七八\""});
}

TEST(ChannelPlan, ChirpAbsentColumnsTakeChirpsDefaults) {
    // TSQL with only rToneFreq: CHIRP uses the one tone column for both tones.
    EXPECT_EQ(settingsOf(readChannelPlan("Location,Frequency,Tone,rToneFreq\r\n5,446.0125,TSQL,100.0\r\n")),
              (std::vector<std::string>{"CB_A5=1", "CB_CH5=13", "CB_scan5=1", "CB_valid5=0", "EChName5=",
                                        "ERfreq5=4460125", "Efreq5=4460125"}));
    // Duplex without an Offset column: CHIRP's 600 kHz.
    EXPECT_EQ(settingsOf(readChannelPlan("Location,Frequency,Duplex\r\n5,146.525,-\r\n")).back(), "Efreq5=1459250");
    // One custom tone serves every channel: a second tone the list lacks is refused.
    const ChannelPlan two = readChannelPlan("Location,Frequency,Tone,rToneFreq\r\n1,446.0125,Tone,69.4\r\n"
                                            "2,446.0125,Tone,69.5\r\n3,446.0125,Tone,69.4\r\n");
    // Row 4 repeats 69.4 and is accepted. Only a second, differing custom tone is refused, and the
    // refusal names the row that fixed the value first.
    EXPECT_EQ(refusals(two), std::vector<std::string>{"row 3, column 4 (rToneFreq) \"69.5\": one custom value serves "
                                                      "every channel; row 2 gives 69.4"});
}

// 40 rows numbered from 0, as CHIRP numbers its memories.
std::string fortyRows() {
    // The leading comment line puts the header on row 2, so the data row for Location 0 is row 3.
    std::string csv = "# made by a test\r\n" + std::string(kChirpHeader);
    for (int i = 0; i < 40; ++i)
        csv += std::to_string(i) + ",CH" + std::to_string(i) +
               ",446.012500,,0.000000,,88.5,88.5,023,NN,023,Tone->Tone,NFM,12.50,,5.0W,,,,,\r\n";
    return csv;
}

TEST(ChannelPlan, SkipInvalidAndRenumberFitAPlanOfFortyRowsFromZero) {
    struct Case {
        PlanOptions options;
        int taken, refused;
        bool settings;
        std::string firstName, skipped;
    };
    // Locations run from 0 to 39, and only 1 to 32 fit. With first 0, Location 0 and 33 to 39 are
    // refused (8 rows). With first 1, rows are renumbered from channel 1 (CH0 on 1, CH31 on 32),
    // so CH32 to CH39, on rows 35 to 42, find no channel. With first 31, CH0 and CH1 take channels
    // 31 and 32, and the other 38 rows, starting at row 5, are skipped. Settings appear only when
    // skipInvalid is on.
    const Case cases[] = {
        {{false, 0}, 0, 8, false, "", "row 3 skipped: column 1 (Location) \"0\": a channel number from 1 to 32"},
        {{true, 0}, 32, 8, true, "EChName1=CH1", "row 3 skipped: column 1 (Location) \"0\": a channel number from 1 to 32"},
        {{false, 1}, 0, 8, false, "", "row 35 skipped: the rows have reached channel 32; no channel is left for this row"},
        {{true, 1}, 32, 8, true, "EChName1=CH0",
         "row 35 skipped: the rows have reached channel 32; no channel is left for this row"},
        {{true, 31}, 2, 38, true, "EChName31=CH0", "row 5 skipped: the rows have reached channel 32; no channel is left for this row"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.options.skipInvalid) + " from " + std::to_string(c.options.first));
        const ChannelPlan plan = readChannelPlan(fortyRows(), c.options);
        EXPECT_EQ(plan.rowsTaken, c.taken);
        EXPECT_EQ(plan.rowsRefused, c.refused);
        EXPECT_EQ(!plan.settings.empty(), c.settings);
        const std::vector<std::string> lines = skippedRows(plan);
        ASSERT_EQ(static_cast<int>(lines.size()), c.refused);  // one line a row left out
        // The first line of skippedRows names the earliest row left out.
        EXPECT_EQ(englishText(lines[0]), c.skipped);
        if (c.settings) {
            SettingsModel m;
            applied(m, plan);
            // Reads back the key named in firstName to check which row's name landed on the first
            // channel taken.
            const std::string key = c.firstName.substr(0, c.firstName.find('='));
            EXPECT_EQ(key + "=" + toUtf8(m.text(key)), c.firstName);
        }
    }
}

TEST(ChannelPlan, ChirpExportReadsBackToTheSameChannelsAndLeavesOutWhatItCannotHold) {
    SettingsModel a;
    // Sets one channel of a: its frequencies in 100 Hz units, a name, sub-audio item, work mode,
    // the CB_A flag and scan.
    auto channel = [&](int n, const char* tx, const char* rx, int item, int work, bool scan) {
        const std::string i = std::to_string(n);
        a.setText("Efreq" + i, gbk(tx));
        a.setText("ERfreq" + i, gbk(rx));
        a.setText("EChName" + i, gbk("信道" + i));
        a.setValue("CB_CH" + i, item);
        a.setValue("CB_valid" + i, work);
        a.setChecked("CB_A" + i, true);
        a.setChecked("CB_scan" + i, scan);
    };
    channel(1, "4000125", "4000125", 0, 0, true);
    channel(2, "4400000", "4350000", 9, 1, false);  // 88.5 Hz sent only, +5 MHz
    channel(3, "4350000", "4400000", 13, 0, true);  // 100.0 Hz both ways, -5 MHz
    channel(4, "4460125", "4460125", 188, 0, true);  // DCS 411 inverted both ways
    channel(5, "4460125", "4460125", 55, 2, true);   // DCS 025 received only
    channel(6, "4460125", "4460125", 53, 2, true);   // the custom tone received only
    a.setText("E_CTCSS", gbk("69.4"));
    channel(7, "4460125", "4460125", 137, 1, true);  // the custom code sent only
    a.setText("E_DCS", gbk("036"));
    channel(8, "4460125", "4460125", 1, 0, true);    // automatic: CHIRP has no such tone mode
    channel(9, "4460125", "4460125", 0, 0, true);
    a.setChecked("CB_A9", false);                    // digital
    a.setText("Efreq16", gbk(""));                   // not in use

    // The export fills notes with one line for each channel it leaves out.
    std::vector<std::string> notes;
    const std::string csv = exportChirpPlan(a, notes);
    EXPECT_TRUE(csv.starts_with(kChirpHeader)) << csv;
    // Channel 2 sends on 440.0 and receives on 435.0, so Frequency holds the receive frequency,
    // with Duplex + and an offset of 5. Its sent-only 88.5 Hz becomes Tone, and scan off becomes
    // S. NFM, 12.50 and 5.0W are written for every row.
    EXPECT_NE(csv.find("\r\n2,信道2,435.000000,+,5.000000,Tone,88.5,88.5,023,NN,023,Tone->Tone,NFM,12.50,S,5.0W,,,,,\r\n"),
              std::string::npos)
        << csv;
    EXPECT_NE(csv.find("\r\n4,信道4,446.012500,,0.000000,DTCS,88.5,88.5,411,RR,411,Tone->Tone,NFM,12.50,,5.0W,,,,,\r\n"),
              std::string::npos);
    // A custom tone received only is written as Cross ->Tone, with the custom value 69.4 in both
    // tone columns.
    EXPECT_NE(csv.find("\r\n6,信道6,446.012500,,0.000000,Cross,69.4,69.4,023,NN,023,->Tone,NFM,"), std::string::npos);
    std::vector<std::string> english;
    for (const std::string& note : notes) english.push_back(englishText(note));
    EXPECT_EQ(english, (std::vector<std::string>{"channel 8: its sub-audio cannot be written in CHIRP's layout; left out",
                                                 "channel 9 is digital; CHIRP's layout has no digital channel; left out"}));
    // Every row has CHIRP's 21 columns.
    const CsvTable table = parseCsv(csv);
    // The records counted include the header row.
    for (const CsvRecord& r : table.records) EXPECT_EQ(r.size(), 21u);

    // Channels 8 and 9 were left out, and channel 16 has no frequency, so seven rows come back.
    const ChannelPlan plan = readChannelPlan(csv);
    ASSERT_TRUE(plan.refused.empty()) << describe(plan.refused[0]);
    EXPECT_EQ(plan.rowsTaken, 7);
    // Read back, the channels written hold what they held; a fresh model shows nothing is left over.
    SettingsModel b;
    applied(b, plan);
    // Compares seven fields of each channel by key, so a difference shows which key failed.
    for (int n = 1; n <= 7; ++n)
        for (const char* prefix : {"Efreq", "ERfreq", "EChName", "CB_CH", "CB_valid", "CB_A", "CB_scan"}) {
            const ParamKey* key = findParamKey(prefix + std::to_string(n));
            EXPECT_EQ(keyValue(b, *key), keyValue(a, *key)) << key->key;
        }
    // The custom tone and code round-trip through the rows that use them.
    EXPECT_EQ(b.text("E_CTCSS"), a.text("E_CTCSS"));
    EXPECT_EQ(b.text("E_DCS"), a.text("E_DCS"));
}

TEST(ChannelPlan, AFileOfAnotherKindIsToldInOneLine) {
    struct Case {
        const char* what;
        std::string bytes, line;
    };
    // The UTF-16 case starts with the byte-order mark FF FE. In the Latin-1 case, byte E9 is not
    // valid UTF-8. The other cases have well-formed text but a separator or header that marks
    // another kind of file.
    const Case cases[] = {
        {"UTF-16", std::string("\xFF\xFEL\0o\0", 6), "the file is in UTF-16; save it as CSV in UTF-8"},
        {"Latin-1", "Location,Name,Frequency\r\n1,Caf\xE9,146.52\r\n",
         "the file is not in UTF-8 (GBK or Latin-1, perhaps); save it as CSV in UTF-8"},
        {"semicolons", "Location;Name;Frequency\r\n1;A;146.52\r\n",
         "the columns are separated by semicolons; save it with commas"},
        {"RT Systems", "Channel Number,Receive Frequency,Transmit Frequency,Offset Frequency\r\n1,146.52,146.52,0\r\n",
         "this is a file of RT Systems, not a channel plan"},
        {"a parameter file", "[TQ350]\r\nCBComm=1\r\n", "this is a parameter file, not a channel plan"},
        {"a fleet list", "Euser_id,E_username\r\n1001,a\r\n", "this is a list for tq350 fleet, not a channel plan"},
        {"anything else", "Freq,Label,Tone\r\n146.52,A,88.5\r\n",
         "the first row names neither a Channel column (this program's plans) nor a Location column (CHIRP's)"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Even with skipping and renumbering on, a file of the wrong kind is refused whole with a
        // single line.
        const ChannelPlan plan = readChannelPlan(c.bytes, PlanOptions{true, 1});
        EXPECT_TRUE(plan.fileRefused);
        EXPECT_EQ(refusals(plan), std::vector<std::string>{c.line});
        EXPECT_TRUE(plan.settings.empty());
    }
}

}  // namespace
}  // namespace tq

namespace tq {
namespace {

TEST(ChannelPlanFile, TheWindowOffersTheRowsThatFitAndChangesNothingOtherwise) {
    // mkdtemp replaces the X characters in place, so folder holds the created path afterwards.
    char folder[] = "/tmp/tq350-plan-XXXXXX";
    ASSERT_NE(::mkdtemp(folder), nullptr);
    const std::string path = std::string(folder) + "/plan";
    SettingsModel model;
    RecordingShell shell;
    shell.files = {path};
    ASSERT_EQ(exportChannelPlanFile(model, shell), FileOutcome::Done);  // ".csv" added
    EXPECT_EQ(shell.messages(), std::vector<std::string>{"提示信息: 数据已存盘"});

    // Both rows break the colour code rule, so nothing fits: import fails, each refused cell is
    // listed under the file's path, and channel 1 keeps its default name.
    std::ofstream(path + ".csv", std::ios::binary) << "Channel,Name,ColourCode\r\n1,x,16\r\n2,y,99\r\n";
    shell.files = {path + ".csv"};
    shell.calls.clear();
    EXPECT_EQ(importChannelPlanFile(model, shell), FileOutcome::Failed);
    EXPECT_EQ(shell.messages(), std::vector<std::string>{"错误信息: " + path + ".csv:\n"
                                                         "第2行第3列(ColourCode) \"16\": 色码取值范围：0--15\n"
                                                         "第3行第3列(ColourCode) \"99\": 色码取值范围：0--15"});
    EXPECT_EQ(toUtf8(model.text("EChName1")), "用于测试的信道一");

    // Some rows fit: the box asks; Cancel changes nothing, OK takes those rows.
    std::ofstream(path + ".csv", std::ios::binary) << "Channel,Name,ColourCode\r\n1,x,16\r\n2,y,9\r\n";
    for (Answer answer : {Answer::Cancel, Answer::Ok}) {
        shell.files = {path + ".csv"};
        shell.answers = {answer};
        shell.calls.clear();
        // Cancel must leave channel 2 empty and OK must set it. Channel 1, whose row was refused,
        // is never changed.
        EXPECT_EQ(importChannelPlanFile(model, shell), answer == Answer::Ok ? FileOutcome::Done : FileOutcome::Cancelled);
        EXPECT_EQ(shell.messages(), std::vector<std::string>{"提示信息: " + path + ".csv:\n"
                                                             "第2行第3列(ColourCode) \"16\": 色码取值范围：0--15\n"
                                                             "导入其中可用的1行?"});
        EXPECT_EQ(toUtf8(model.text("EChName2")), answer == Answer::Ok ? "y" : "");
        EXPECT_EQ(toUtf8(model.text("EChName1")), "用于测试的信道一");
    }
    EXPECT_EQ(englishText("导入其中可用的1行?"), "Import the 1 rows that fit?");
    // Removes the temporary folder and the CSV written inside it.
    std::filesystem::remove_all(folder);
}

}  // namespace
}  // namespace tq
