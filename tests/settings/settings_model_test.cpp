/*
 * Checks SettingsModel on its own: start values, per-kind clamping in setValue and setSpinText,
 * which changes observers hear, check-box enable rules, radio groups, skipped bad names,
 * byte-exact texts, reset, and removing an observer while notices are going out. The Heard helper
 * subscribes once and logs each notice as "value name" or "enabled name", so a test can compare
 * the whole sequence in order.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "settings/settings_model.h"

namespace tq {
namespace {

struct Heard {
    std::vector<std::string> lines;
    explicit Heard(SettingsModel& m) {
        // The lambda captures this, so a Heard must stay in place for as long as the model can
        // notify it.
        m.observe([this](const std::string& name, Change what) {
            lines.push_back((what == Change::Value ? "value " : "enabled ") + name);
        });
    }
};

TEST(SettingsModel, StartsAtDefaults) {
    SettingsModel m;
    EXPECT_EQ(m.value("TA"), 60);
    EXPECT_EQ(m.value("CBComm"), 2);
    EXPECT_EQ(m.value("CB_LeftKey"), 18);
    EXPECT_TRUE(m.checked("PABX_Call"));
    EXPECT_FALSE(m.checked("Dead"));
    EXPECT_TRUE(m.checked("RB_ANA"));
    EXPECT_EQ(m.text("EChName1"), gbk("用于测试的信道一"));
    EXPECT_EQ(m.text("EChName1").size(), 16u);
    EXPECT_EQ(m.text("MAutoAMess"), gbk("您好，这是自动回应的信息\r\n，我现在不方便接听。"));
    EXPECT_FALSE(m.enabled("E_dyna"));
    EXPECT_TRUE(m.enabled("CB_KeyLock"));
    EXPECT_TRUE(m.enabled("EPassW"));
}

TEST(SettingsModel, SetValueAppliesTheKindRules) {
    struct Case {
        const char* name;
        int set, expect;
    };
    // Spin and track values clamp to their range; a list index outside 0..count-1 becomes -1
    // (CB_CH5 has 222 items, so 221 is kept and 222 gives -1); a check stores 0 or 1; a text
    // setting ignores setValue and reads 0.
    const Case cases[] = {
        {"TA", 5, 10},          {"TA", 130, 120},       {"TA", 75, 75},   // spin clamps
        {"CE_hp0", 300, 255},   {"CE_hp1", 300, 300},   {"CE_hp1", 70000, 65535},
        {"TB_LCD", 9, 3},       {"TB_SQ", -4, 0},                         // track clamps
        {"CB_Seperate", 2, 2},  {"CB_Seperate", 3, -1}, {"CB_CH5", 221, 221},
        {"CB_CH5", 222, -1},    {"CB_CH5", -7, -1},     {"CB_CH5", -1, -1}, // list: -1
        {"Dead", 5, 1},         {"PABX_Call", 0, 0},                      // check: 0/1
        {"Efreq1", 5, 0},                                                 // text: no number
    };
    for (const Case& c : cases) {
        SettingsModel m;
        m.setValue(c.name, c.set);
        EXPECT_EQ(m.value(c.name), c.expect) << c.name << " <- " << c.set;
    }
}

TEST(SettingsModel, SpinTextReadsNonNumbersAsTheMinimum) {
    // Text that is not a whole number, spaces aside, gives the minimum ("9x" gives 10); a number
    // clamps, so "-5" gives 10, the 14-digit value gives 120, "1" on NWKP gives 2 and "4096" on
    // Ebf gives 4095.
    const std::tuple<const char*, const char*, int> cases[] = {
        {"TA", "abc", 10},      {"TA", "", 10},        {"TA", "9x", 10},
        {"TA", "80", 80},       {"TA", "  90 ", 90},   {"TA", "-5", 10},
        {"TA", "99999999999999", 120},                  {"CE_Talktime", "-", 0},
        {"NWKP", "1", 2},       {"Ebf", "4096", 4095},
    };
    for (auto [name, text, expect] : cases) {
        SettingsModel m;
        m.setSpinText(name, text);
        EXPECT_EQ(m.value(name), expect) << name << " <- '" << text << "'";
    }
}

TEST(SettingsModel, ObserversHearEveryRealChangeOnce) {
    SettingsModel m;
    Heard heard(m);
    m.setValue("TA", 60);             // unchanged
    // Notices follow the stored value after clamping, so only a real change is heard.
    m.setValue("TA", 500);            // clamps to 120: one change
    m.setValue("TA", 120);            // unchanged after the clamp
    m.setText("E_start", gbk("甲"));
    m.setText("E_start", gbk("甲"));  // unchanged
    m.setCell("SGInbox", 1, 3, gbk("x"));
    m.setCell("SGInbox", 1, 3, gbk("x"));
    m.setEnabled("TA", false);
    m.setEnabled("TA", false);
    // 500 is out of range and stores -1, a change; 999 also stores -1, so no notice follows.
    m.setValue("CB_CH1", 500);        // -1
    m.setValue("CB_CH1", 999);        // still -1
    EXPECT_EQ(heard.lines, (std::vector<std::string>{"value TA", "value E_start", "value SGInbox",
                                                     "enabled TA", "value CB_CH1"}));
}

TEST(SettingsModel, CheckBoxChangeRunsItsEnableRule) {
    SettingsModel m;
    Heard heard(m);
    m.setChecked("CB_KeyLockS", false);
    EXPECT_FALSE(m.enabled("CB_KeyLock"));
    EXPECT_FALSE(m.enabled("EKeyLockTime"));
    // The switch's notice comes first, then its companions' enabled notices.
    EXPECT_EQ(heard.lines, (std::vector<std::string>{"value CB_KeyLockS", "enabled CB_KeyLock",
                                                     "enabled EKeyLockTime"}));
    m.setChecked("CB_dyna", true);
    EXPECT_TRUE(m.enabled("E_dyna"));
    // A companion someone disabled by hand follows its switch only when the switch changes.
    m.setEnabled("TB_SQ", false);
    // CB_SQ is already checked, so this is no change, the rule does not run, and TB_SQ stays
    // disabled.
    m.setChecked("CB_SQ", true);
    EXPECT_FALSE(m.enabled("TB_SQ"));
    m.setChecked("CB_SQ", false);
    m.setChecked("CB_SQ", true);
    EXPECT_TRUE(m.enabled("TB_SQ"));
}

TEST(SettingsModel, RadioButtonsOfAGroupExcludeEachOther) {
    SettingsModel m;
    std::vector<std::string> seen;
    m.observe([&](const std::string& name, Change) {
        // An observer never sees both on.
        EXPECT_FALSE(m.checked("RB_DIGIT") && m.checked("RB_ANA"));
        seen.push_back(name);
    });
    m.setChecked("RB_DIGIT", true);
    EXPECT_TRUE(m.checked("RB_DIGIT"));
    EXPECT_FALSE(m.checked("RB_ANA"));
    EXPECT_EQ(seen, (std::vector<std::string>{"RB_ANA", "RB_DIGIT"}));
    // Setting a button that is already set changes nothing and notifies no one.
    m.setChecked("RB_DIGIT", true);
    EXPECT_EQ(seen.size(), 2u);
    m.setChecked("RB_ANA", true);
    EXPECT_FALSE(m.checked("RB_DIGIT"));
}

TEST(SettingsModel, UnknownNamesAndWrongKindsAreSkipped) {
    SettingsModel m;
    Heard heard(m);
    m.setValue("NoSuch", 3);
    m.setText("NoSuch", gbk("x"));
    m.setSpinText("Efreq1", "12");  // not a spin edit
    m.setText("TA", gbk("12"));     // not a text
    m.setCell("SGInbox", 6, 1, gbk("x"));   // column out of range
    m.setCell("SGInbox", 1, 41, gbk("x"));  // row out of range
    m.setCell("Efreq1", 0, 0, gbk("x"));
    m.setEnabled("NoSuch", false);
    // None of the skipped calls notified, and reads of unknown or wrong-kind names give 0, empty
    // or false.
    EXPECT_TRUE(heard.lines.empty());
    EXPECT_EQ(m.value("NoSuch"), 0);
    EXPECT_TRUE(m.text("NoSuch").empty());
    EXPECT_TRUE(m.text("TA").empty());
    EXPECT_FALSE(m.enabled("NoSuch"));
    EXPECT_TRUE(m.cell("SGInbox", 9, 9).empty());
    EXPECT_EQ(m.find("Efreq1", Kind::Check), nullptr);
    // find with a kind returns null when the kind differs, so a radio button is not found as
    // Kind::Check.
    EXPECT_EQ(m.find("RB_ANA", Kind::Check), nullptr);
    ASSERT_NE(m.find("Efreq1", Kind::Text), nullptr);
    EXPECT_EQ(m.find("Efreq1", Kind::Text)->maxBytes, 7);
}

TEST(SettingsModel, TextsAreKeptByteForByte) {
    SettingsModel m;
    // cut(3) keeps three bytes, ending inside a double-byte character, and the model stores it
    // unchanged.
    const GbkText cutInHalf = gbk("信道名称").cut(3);  // ends inside a double-byte character
    m.setText("EChName2", cutInHalf);
    EXPECT_EQ(m.text("EChName2"), cutInHalf);
    // 40 bytes go into a field whose maxBytes is 7, and they are kept whole.
    const GbkText longer(std::string(40, 'x'));  // the limit binds typing only
    m.setText("Efreq2", longer);
    EXPECT_EQ(m.text("Efreq2"), longer);
}

TEST(SettingsModel, ResetRestoresValuesAndEnabledStates) {
    SettingsModel m;
    m.setValue("TA", 100);
    m.setText("Efreq1", gbk("4100000"));
    m.setCell("SGPhoneBook", 1, 1, gbk("张三"));
    m.setChecked("CBPassModi", false);
    m.setChecked("CB_dyna", true);
    m.setChecked("RB_DIGIT", true);
    Heard heard(m);
    m.resetToDefaults();
    EXPECT_EQ(m.value("TA"), 60);
    EXPECT_EQ(m.text("Efreq1"), gbk("4000125"));
    EXPECT_EQ(m.cell("SGPhoneBook", 1, 1), gbk("姓名可输入20个字符"));
    EXPECT_TRUE(m.enabled("EPassW"));
    EXPECT_FALSE(m.enabled("E_dyna"));
    EXPECT_TRUE(m.checked("RB_ANA"));
    // The value notices are TA, Efreq1, the phone book cell, CBPassModi, CB_dyna and both radio
    // buttons; the enabled notices are EPassW and E_dyna.
    EXPECT_EQ(heard.lines.size(), 9u);  // 7 values, 2 enabled states
    heard.lines.clear();
    // Everything is already at its default, so a second reset notifies nothing.
    m.resetToDefaults();
    EXPECT_TRUE(heard.lines.empty());
}

TEST(SettingsModel, ObserverRemovedWhileNotifyingIsNotCalledAgain) {
    SettingsModel m;
    std::vector<std::string> calls;
    int second = 0;
    // The first observer removes the second during the first change of a preset-like burst.
    m.observe([&](const std::string& name, Change) {
        calls.push_back("a " + name);
        m.unobserve(second);
    });
    second = m.observe([&](const std::string& name, Change) { calls.push_back("b " + name); });
    m.observe([&](const std::string& name, Change) { calls.push_back("c " + name); });
    m.setChecked("CB_dyna", true);  // value, then enabled E_dyna
    // Once removed during a notice, b is not called again, even for the rest of that round; c
    // still is.
    EXPECT_EQ(calls, (std::vector<std::string>{"a CB_dyna", "c CB_dyna", "a E_dyna", "c E_dyna"}));
}

}  // namespace
}  // namespace tq
