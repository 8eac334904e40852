/*
 * Checks the static setting catalogue: unique names and their count, the option lists, start
 * texts, numeric ranges, byte limits, typing filters and grid shapes. A local def helper finds a
 * SettingDef by name in catalogue(), and each test compares that entry's fields with a table of
 * expected values. Option lists are checked for their content and also by address, since a setting
 * points at a shared list object.
 */
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "settings/catalogue.h"
#include "settings/settings_model.h"

namespace tq {
namespace {

// Linear search over catalogue(); a missing name records a non-fatal failure and returns a
// default-built static SettingDef, so the caller's field checks still run, on harmless values,
// instead of crashing.
const SettingDef& def(std::string_view name) {
    for (const SettingDef& d : catalogue())
        if (d.name == name) return d;
    ADD_FAILURE() << "no setting " << name;
    static const SettingDef none;
    return none;
}

TEST(Catalogue, NamesAreUniqueAndEverySettingIsThere) {
    std::set<std::string> names;
    // insert reports false in .second for a name already seen, so each duplicate fails under its
    // own name. The count below adds up as 27 + 450 + 66 + 32 + 59 + 16 + 3 + 65 = 718.
    for (const SettingDef& d : catalogue()) EXPECT_TRUE(names.insert(d.name).second) << d.name;
    // 27 basic-page and frame settings, 32 channels x 14 + 2 shared, 66 standby-group, 32 hidden
    // groups, 33 menu switches + 26 companions, 16 message-page, 3 call grids, 65 on the test page.
    EXPECT_EQ(catalogue().size(), 718u);
    // The last members of several families must exist, e.g. channel 32 and quick text 9.
    for (const char* n : {"Efreq32", "CB_OVCM32", "EHGrp32", "EKText9", "CE_lp4", "E_rxf4",
                          "CB_WallpaperS", "CB_EM", "MShortMess", "SGNR_Call", "CBComm"})
        EXPECT_TRUE(names.count(n)) << n;
    // These names lie just outside a family's range: channels run from 1 to 32, EKText stops at 9,
    // and CE_lm stops before 5.
    for (const char* n : {"Efreq0", "Efreq33", "EKText10", "CE_lm5", "BReadv", "Button10"})
        EXPECT_FALSE(names.count(n)) << n;
}

TEST(Catalogue, SubAudioItems) {
    const auto& items = subAudioItems();
    // The 222 items are: none, auto, 51 tones at 2..52, custom tone at 53, 83 DCS codes at
    // 54..136, custom DCS at 137, 83 inverted codes at 138..220, and custom inverted at 221.
    ASSERT_EQ(items.size(), 222u);
    const std::pair<int, const char*> cases[] = {
        {0, "无亚音频"},        {1, "自动识别1--40"}, {2, "1--67.0Hz"},
        {40, "39--69.3Hz"},     {41, "40--62.5Hz"},   {52, "51--254.1Hz"},
        {53, "自定义频率"},     {54, "023-DCS"},      {136, "754-DCS"},
        {137, "自定义DCS"},     {138, "-023-DCS取反"}, {220, "-754-DCS取反"},
        {221, "自定义DCS取反"},
    };
    for (auto [i, text] : cases) EXPECT_EQ(items[static_cast<std::size_t>(i)], text) << i;
    // Each inverted DCS item sits 84 places after its plain one, so item 54 pairs with 138 and
    // item 136 with 220; its text is the plain text with a leading "-" and the inverted suffix.
    for (int i = 54; i <= 136; ++i)
        EXPECT_EQ(items[static_cast<std::size_t>(i + 84)],
                  "-" + items[static_cast<std::size_t>(i)] + "取反")
            << i;
}

TEST(Catalogue, KeyFunctionAndPortLists) {
    const auto& keys = keyFunctionItems();
    ASSERT_EQ(keys.size(), 20u);
    EXPECT_EQ(keys[0], "未设置");
    EXPECT_EQ(keys[9], "PTT提示");
    EXPECT_EQ(keys[17], "电话号码本");
    EXPECT_EQ(keys[18], "短消息");
    EXPECT_EQ(keys[19], "呼叫记录");
    const auto& ports = comPortItems();
    ASSERT_EQ(ports.size(), 10u);
    EXPECT_EQ(ports.front(), "COM1");
    EXPECT_EQ(ports.back(), "COM10");
    EXPECT_EQ(def("CBComm").defaultValue, 2);
    // items is compared by address, so these settings must point at the very list objects that
    // keyFunctionItems and subAudioItems return.
    EXPECT_EQ(def("CB_LeftKey").items, &keys);
    EXPECT_EQ(def("CB_CH32").items, &subAudioItems());
}

// Within a family only some members have a start text: Efreq1 and Efreq16 have one, while Efreq2
// and Efreq17 are empty.
TEST(Catalogue, StartTextsOfFamilyMembers) {
    const std::pair<const char*, const char*> cases[] = {
        {"Efreq1", "4000125"},    {"Efreq2", ""},           {"Efreq16", "4160125"},
        {"Efreq17", ""},          {"ERfreq1", "4000125"},   {"ERfreq16", "4160125"},
        {"EChName1", "用于测试的信道一"}, {"EChName2", ""},
        {"EGroup1", "0000090"},   {"EGroup8", "0000098"},   {"EGroup18", "0000918"},
        {"EGroup2", ""},          {"EGrpName8", "物业服务中心"}, {"EGrpName18", "小区保安"},
        {"EHGrp1", "0000099"},    {"EHGrp2", ""},           {"EKText0", "你好"},
        {"EKText8", "你现在在哪里?"}, {"EKText9", "祝节日快乐！"},
        {"E_txf0", "4010125"},    {"E_rxf4", "4690125"},    {"E_rec3", "0"},
        {"MAutoAMess", "您好，这是自动回应的信息\r\n，我现在不方便接听。"},
        {"EPassW", "MSPGASAWPMpdhnjhstgb198549640835"}, {"ECalledID", "#6*0000090"},
    };
    for (auto [name, text] : cases) EXPECT_EQ(def(name).defaultText, text) << name;
}

TEST(Catalogue, RangesAndLimits) {
    struct Range {
        const char* name;
        int min, max, step, start;
    };
    // Fields are min, max, step and start; e.g. TA runs from 10 to 120 in steps of 10 and starts
    // at 60. Members of one family can differ, as CE_hp0 tops out at 255 but CE_hp1 at 65535.
    const Range cases[] = {
        {"TA", 10, 120, 10, 60},   {"TC", 0, 120, 10, 60},     {"NPON", 1, 7, 1, 2},
        {"NWKP", 2, 15, 1, 2},     {"CE_hp0", 0, 255, 1, 0},   {"CE_hp1", 0, 65535, 1, 0},
        {"CE_lp0", 0, 255, 1, 0},  {"CE_lp4", 0, 65535, 1, 0}, {"CE_lm4", 0, 255, 1, 0},
        {"CE_WAVE", 10, 5000, 100, 1000}, {"Ebf", 0, 4095, 1, 2048}, {"TB_LCD", 0, 3, 1, 3},
        {"TB_RING", 0, 15, 1, 15},
    };
    for (const Range& r : cases) {
        const SettingDef& d = def(r.name);
        EXPECT_EQ(d.min, r.min) << r.name;
        EXPECT_EQ(d.max, r.max) << r.name;
        EXPECT_EQ(d.step, r.step) << r.name;
        EXPECT_EQ(d.defaultValue, r.start) << r.name;
    }
    // maxBytes counts bytes, not characters.
    const std::pair<const char*, int> bytes[] = {
        {"EStartPwd", 8}, {"EPassW", 32}, {"Euser_id", 8}, {"EGroup5", 8}, {"EHGrp5", 8},
        {"E_dyna", 8},    {"GrpEnd", 8},  {"Efreq3", 7},   {"EChName3", 16}, {"E_alarm", 40},
        {"MShortMess", 80}, {"ECalledID", 20}, {"E_CC9", 2}, {"EKeyLockTime", 3},
    };
    for (auto [name, n] : bytes) EXPECT_EQ(def(name).maxBytes, n) << name;
}

TEST(Catalogue, TypingFilters) {
    const std::pair<const char*, Typing> cases[] = {
        {"Euser_id", Typing::Digits},     {"Efreq9", Typing::Frequency},
        {"E_CC9", Typing::Digits},        {"E_DCS", Typing::Digits},
        {"EKeyLockTime", Typing::Digits}, {"CE_ap3", Typing::Digits},
        {"E_rxf2", Typing::Frequency},    {"Estep", Typing::Digits},
        {"E_CTCSS", Typing::DigitsAndDot}, {"ECalledID", Typing::CalledNumber},
        {"EChName9", Typing::Any},        {"EPassW", Typing::Any},
        {"TA", Typing::Any},
    };
    // typing picks which keystrokes a field accepts; spin edits such as TA and free texts such as
    // EChName9 take any.
    for (auto [name, t] : cases) EXPECT_EQ(def(name).typing, t) << name;
}

TEST(Catalogue, GridsAndControls) {
    struct G {
        const char* name;
        int columns, rows;
        bool readOnly;
    };
    const G grids[] = {
        {"SGPhoneBook", 4, 100, false}, {"SGInbox", 6, 40, true},  {"SGOutbox", 4, 40, true},
        {"SGDraft", 4, 40, true},       {"SGCallOut", 3, 200, true}, {"SGCallIn", 5, 100, true},
        {"SGNR_Call", 3, 100, true},
    };
    for (const G& g : grids) {
        const SettingDef& d = def(g.name);
        EXPECT_EQ(d.kind, Kind::Grid) << g.name;
        EXPECT_EQ(d.columns, g.columns) << g.name;
        EXPECT_EQ(d.rows, g.rows) << g.name;
        EXPECT_EQ(d.readOnly, g.readOnly) << g.name;
        // Column 0 holds the row numbers, so only the other columns get titles, one fewer than
        // columns.
        EXPECT_EQ(d.columnTitles.size(), static_cast<std::size_t>(g.columns - 1)) << g.name;
    }
    // Both buttons share one radio group, and only RB_ANA starts set.
    EXPECT_EQ(def("RB_DIGIT").radioGroup, def("RB_ANA").radioGroup);
    EXPECT_EQ(def("RB_ANA").defaultValue, 1);
    EXPECT_EQ(def("RB_DIGIT").defaultValue, 0);
    for (const char* n : {"E_rec0", "E_BER", "EBatt1", "EBatt4", "E_dyna"})
        EXPECT_FALSE(def(n).enabledAtStart) << n;
    EXPECT_EQ(def("E_username").defaultText.size(), 6u);  // two Chinese characters
    EXPECT_EQ(def("CE_voc").page, SettingPage::Test);
}

}  // namespace
}  // namespace tq
