/*
 * Checks the window-level rules built on SettingsModel: enable rules and menu presets, column
 * switches driven by labels, the time defaults, grid title cells, the status-bar banner and the
 * test-page password. Each test builds a fresh model or AppState, often with a RecordingShell,
 * then calls one free function and checks the model's values and enabled states or the shell's
 * recorded calls.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "settings/app_state.h"
#include "settings/banner.h"
#include "settings/catalogue.h"
#include "settings/column_switch.h"
#include "settings/enable_rules.h"
#include "settings/grid_titles.h"
#include "settings/password.h"
#include "settings/presets.h"
#include "settings/settings_model.h"
#include "shell/recording_shell.h"

namespace tq {
namespace {

// Flattens each rule's companion names into one list, duplicates kept, so presets can be checked
// against every control a rule touches.
std::vector<std::string> allCompanions() {
    std::vector<std::string> out;
    for (const EnableRule& r : enableRules())
        for (std::string_view c : r.companions) out.emplace_back(c);
    return out;
}

TEST(EnableRules, EveryNameIsACheckBoxOrControlOfTheCatalogue) {
    SettingsModel m;
    for (const EnableRule& r : enableRules()) {
        // A rule's switch must be a check box, while its companions may be of any kind.
        EXPECT_NE(m.find(r.switchName, Kind::Check), nullptr) << r.switchName;
        for (std::string_view c : r.companions) EXPECT_NE(m.find(c), nullptr) << c;
    }
    for (const PresetRow& row : presetTable())
        EXPECT_NE(m.find(row.switchName, Kind::Check), nullptr) << row.switchName;
    EXPECT_EQ(presetTable().size(), 33u);
}

TEST(Presets, CommonAfterAllLeavesInfoOnAndDisablesTheRareOnes) {
    SettingsModel m;
    applyPreset(m, Preset::AllMenus);
    // E_dyna follows CB_dyna, which is not among the preset switches, so it stays disabled while
    // CB_dyna is clear.
    for (const std::string& c : allCompanions()) EXPECT_EQ(m.enabled(c), c != "E_dyna") << c;
    applyPreset(m, Preset::CommonMenus);
    EXPECT_TRUE(m.checked("CB_Info"));
    EXPECT_TRUE(m.checked("CB_Power"));
    EXPECT_TRUE(m.enabled("CB_PSelect"));
    EXPECT_TRUE(m.enabled("TB_RING"));
    for (const char* n : {"CB_BSelect", "TB_SQ", "EPassW", "EStartPwd", "CB_KeyLock",
                          "EKeyLockTime", "CB_SideKey", "CB_Wallpaper"})
        EXPECT_FALSE(m.enabled(n)) << n;
}

TEST(Presets, AllOffDisablesEveryCompanionButTheDynamicGroup) {
    SettingsModel m;
    m.setChecked("CB_dyna", true);
    m.setValue("CB_LeftKey", 5);
    applyPreset(m, Preset::NoMenus);
    for (const PresetRow& row : presetTable()) EXPECT_FALSE(m.checked(row.switchName));
    // Here CB_dyna was set before the preset, so E_dyna is the one companion left enabled.
    for (const std::string& c : allCompanions()) EXPECT_EQ(m.enabled(c), c == "E_dyna") << c;
    EXPECT_EQ(m.value("CB_LeftKey"), 5);  // values of companions stay
    applyPreset(m, Preset::AllMenus);
    for (const std::string& c : allCompanions()) EXPECT_TRUE(m.enabled(c)) << c;
}

TEST(ColumnSwitch, SecondPageLeavesTheFirstUntouched) {
    SettingsModel m;
    m.setChecked("CB_A3", true);
    // Label139 flips the second page, members 17..32, of the CB_A column; members 1..16 keep their
    // states, including the set CB_A3.
    EXPECT_TRUE(switchColumn(m, "Label139"));
    for (int n = 17; n <= 32; ++n) EXPECT_TRUE(m.checked(memberName("CB_A", n))) << n;
    for (int n = 1; n <= 16; ++n) EXPECT_EQ(m.checked(memberName("CB_A", n)), n == 3) << n;
    EXPECT_TRUE(switchColumn(m, "Label139"));
    for (int n = 17; n <= 32; ++n) EXPECT_FALSE(m.checked(memberName("CB_A", n))) << n;
}

TEST(ColumnSwitch, FirstBoxDecidesForAMixedColumn) {
    SettingsModel m;
    m.setChecked("CB_vox1", true);
    for (int n : {2, 5, 16}) m.setChecked(memberName("CB_vox", n), true);
    // CB_vox1 is set, so the whole column 1..16 is cleared.
    switchColumn(m, "Label232");
    for (int n = 1; n <= 16; ++n) EXPECT_FALSE(m.checked(memberName("CB_vox", n))) << n;
    // First box clear, others partly set: all become set.
    m.setChecked("CB_show9", true);
    // CB_show1 is clear, so all of 1..16 are set, and CB_show17 on the other page is untouched.
    switchColumn(m, "L_jump");
    for (int n = 1; n <= 16; ++n) EXPECT_TRUE(m.checked(memberName("CB_show", n))) << n;
    EXPECT_FALSE(m.checked("CB_show17"));
}

TEST(ColumnSwitch, EveryLabelSwitchesItsOwnColumnOnly) {
    for (const ColumnSwitch& c : columnSwitches()) {
        // Each switch has one label for members 1..16 and one for 17..32; on a fresh model all 16
        // boxes start clear, so each of them changes and ends set.
        for (auto [label, first] : {std::pair{c.firstLabel, 1}, std::pair{c.secondLabel, 17}}) {
            SettingsModel m;
            int changes = 0;
            m.observe([&](const std::string& name, Change) {
                ++changes;
                // rfind at position 0 tests that the changed name starts with the column's prefix.
                EXPECT_EQ(name.rfind(c.prefix, 0), 0u) << name;
            });
            EXPECT_TRUE(switchColumn(m, label));
            EXPECT_EQ(changes, 16) << label;
            EXPECT_TRUE(m.checked(memberName(c.prefix, first + 15))) << label;
        }
    }
    SettingsModel m;
    // An unknown label switches nothing and returns false.
    EXPECT_FALSE(switchColumn(m, "Label999"));
}

TEST(TimeDefaults, RestoresTheElevenAndIsQuietWhenTheyHold) {
    SettingsModel m;
    int changes = 0;
    m.observe([&](const std::string&, Change) { ++changes; });
    applyTimeDefaults(m);
    EXPECT_EQ(changes, 0);
    // Each value is moved one step off its default, so the next call must restore all eleven.
    for (const TimeDefault& d : timeDefaults()) m.setValue(d.name, d.value + 1);
    applyTimeDefaults(m);
    for (const TimeDefault& d : timeDefaults()) {
        EXPECT_EQ(m.value(d.name), d.value) << d.name;
        // The table's values match the catalogue defaults.
        EXPECT_EQ(m.find(d.name)->defaultValue, d.value) << d.name;
    }
    EXPECT_EQ(timeDefaults().size(), 11u);
}

TEST(GridTitles, TitlesNumbersAndPhoneBookHints) {
    SettingsModel m;
    // Row 0 holds the column titles and column 0 the row numbers; the phone book's data cells
    // start with hint texts.
    EXPECT_EQ(m.cell("SGInbox", 2, 0), gbk("主叫号码"));
    EXPECT_EQ(m.cell("SGInbox", 5, 0), gbk("说明"));
    EXPECT_EQ(m.cell("SGCallOut", 0, 200), gbk("200"));
    EXPECT_EQ(m.cell("SGCallIn", 4, 0), gbk("说明"));
    EXPECT_EQ(m.cell("SGNR_Call", 1, 0), gbk("未接来电号码"));
    EXPECT_EQ(m.cell("SGPhoneBook", 3, 1), gbk("备注可输入40个字符"));
    EXPECT_TRUE(m.cell("SGPhoneBook", 1, 2).empty());
    EXPECT_TRUE(m.cell("SGInbox", 1, 1).empty());
    m.setCell("SGOutbox", 0, 7, gbk("已发"));
    m.setCell("SGOutbox", 1, 0, GbkText{});
    m.setCell("SGOutbox", 1, 7, gbk("内容七"));
    // fillGridTitles rewrites the number cell (0, 7) and the title cell (1, 0) but leaves the data
    // cell (1, 7) alone.
    fillGridTitles(m);
    EXPECT_EQ(m.cell("SGOutbox", 0, 7), gbk("7"));
    EXPECT_EQ(m.cell("SGOutbox", 1, 0), gbk("内容"));
    EXPECT_EQ(m.cell("SGOutbox", 1, 7), gbk("内容七"));
}

// Panel 0 shows one text, not two in turn; a tick takes the panel back from the call test.
TEST(Banner, ShowsOneText) {
    AppState state;
    RecordingShell shell;
    shell.setStatus(0, "挂机");
    // Every tick writes panel 0 again, even when it already shows the banner.
    for (int i = 0; i < 3; ++i) bannerTick(state, shell);
    EXPECT_EQ(shell.status[0], "终端写频软件");
    EXPECT_EQ(shell.calls, (std::vector<std::string>{"status 0: 挂机", "status 0: 终端写频软件",
                                                     "status 0: 终端写频软件", "status 0: 终端写频软件"}));
}

TEST(Password, OnlyTheTwoWords) {
    // Only the word in all capitals or all lower case is accepted; nothing is trimmed, and mixed
    // case or a missing letter fails.
    const std::pair<const char*, bool> cases[] = {
        {"RBYPQLNLJY", true},  {"rbypqlnljy", true}, {"Rbypqlnljy", false},
        {"RBYPQLNLJY ", false}, {" rbypqlnljy", false}, {"", false}, {"RBYPQLNLJ", false},
    };
    for (auto [typed, ok] : cases) EXPECT_EQ(passwordAccepted(typed), ok) << "'" << typed << "'";
}

TEST(Password, DialogUnlocksOnceRefusesWrongWordsAndCancelSaysNothing) {
    AppState state;
    RecordingShell shell;
    // Answers for successive prompts: a cancel, then a mixed-case word, then the right word.
    shell.passwords = {std::nullopt, "rbypqlNLJY", "RBYPQLNLJY"};
    EXPECT_FALSE(askTestPassword(shell, state));  // cancelled
    EXPECT_TRUE(shell.messages().empty());
    EXPECT_FALSE(askTestPassword(shell, state));  // mixed case
    EXPECT_EQ(shell.messages(), std::vector<std::string>{"错误信息: 密码错误!"});
    EXPECT_TRUE(askTestPassword(shell, state));
    EXPECT_TRUE(state.testUnlocked);
    // Only the mixed-case attempt added a message.
    EXPECT_EQ(shell.messages().size(), 1u);
}

}  // namespace
}  // namespace tq
