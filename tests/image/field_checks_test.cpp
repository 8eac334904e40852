/*
 * Tests the checks that run when a settings field is left, the completion and random filling of
 * the call password, the per-field typing filter, and the conversion between MHz and the stored
 * units. onFieldExit checks the field's text against its rule, shows an error message through the
 * shell, and may ask for focus to return or replace the text. Each case uses a fresh SettingsModel
 * and RecordingShell, so no state carries over between cases. Frequencies are held in units of 100
 * Hz, so 430.125 MHz is stored as 4301250.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "image/field_checks.h"
#include "settings/settings_model.h"
#include "shell/recording_shell.h"

namespace tq {
namespace {

// Message used below for every frequency field.
constexpr const char* kFreq = "错误信息: 输入频率错误";
// Message for user and group number fields.
constexpr const char* kNumber = "错误信息: 用户编号在1和14009999之间";
// Message for EKeyLockTime.
constexpr const char* kLock = "错误信息: 取值范围为15到999";
// Message for E_CTCSS.
constexpr const char* kTone = "错误信息: 取值应小于255";

TEST(FieldExit, MessageFocusAndReplacement) {
    struct Case {
        const char* field;
        const char* text;
        const char* message;  // nullptr: none
        bool focusBack;
        const char* result;   // text of the field afterwards
    };
    // Frequencies must be 0 or a multiple of 125 units (12.5 kHz), from 300000 (30 MHz) up to
    // 16777125, the largest multiple of 125 below 2^24. Number fields accept 1 to 14009999, and
    // also accept 16777215.
    const std::vector<Case> cases{
        {"Efreq1", "4000125", nullptr, false, "4000125"},
        {"Efreq1", "4000120", kFreq, true, "4000120"},
        {"ERfreq32", "", nullptr, false, ""},
        {"Efreq5", "0", nullptr, false, "0"},
        {"Efreq5", "299875", kFreq, true, "299875"},  // a multiple of 125, but below 30 MHz
        {"Efreq5", "300000", nullptr, false, "300000"},
        {"Efreq5", "16777125", nullptr, false, "16777125"},
        {"Efreq5", "16777250", kFreq, true, "16777250"},  // would be stored as 35
        {"Etxfreq0", "4000130", kFreq, true, "4000130"},
        {"Erxfreq0", "4000250", nullptr, false, "4000250"},
        {"E_txf0", "12", kFreq, true, "12"},
        // MHz as typed: checked as its units, which the field then holds.
        {"Efreq1", "430.125", nullptr, false, "4301250"},
        {"ERfreq2", "430.1", nullptr, false, "4301000"},
        {"Efreq1", "430.12", kFreq, true, "430.12"},  // 4301200: not on the 12.5 kHz raster
        {"Efreq1", "29.9875", kFreq, true, "29.9875"},
        {"Efreq1", "1000.0", kFreq, true, "1000.0"},  // beyond seven digits
        {"Efreq1", "430.125001", kFreq, true, "430.125001"},  // below 100 Hz
        {"Efreq1", "430.1.2", kFreq, true, "430.1.2"},
        {"Efreq1", ".", kFreq, true, "."},
        {"Etxfreq0", "400.0125", nullptr, false, "4000125"},
        {"E_rxf0", "0.0", nullptr, false, "0"},
        {"E_rxf4", "4690125", nullptr, false, "4690125"},
        {"Euser_id", "", kNumber, true, ""},
        {"Euser_id", "0", kNumber, true, "0"},
        {"Euser_id", "1", nullptr, false, "1"},
        {"Euser_id", "14009999", nullptr, false, "14009999"},
        {"Euser_id", "14010000", kNumber, true, "14010000"},
        {"Euser_id", "16777215", nullptr, false, "16777215"},
        {"IndStart", "", nullptr, false, ""},
        {"IndStart", "0", nullptr, false, "0"},
        {"IndEnd", "16777214", kNumber, true, "16777214"},
        {"GrpStart", "16777215", nullptr, false, "16777215"},
        {"GrpEnd", "14009999", nullptr, false, "14009999"},
        {"EGroup7", "15000000", kNumber, true, "15000000"},
        {"EHGrp32", "16777215", nullptr, false, "16777215"},
        {"E_dyna", "99999999", kNumber, true, "99999999"},
        {"E_CC5", "16", nullptr, false, "0"},
        {"E_CC5", "15", nullptr, false, "15"},
        {"E_CC1", "", nullptr, false, ""},
        {"EKeyLockTime", "7", kLock, false, "15"},
        {"EKeyLockTime", "1000", kLock, false, "15"},
        {"EKeyLockTime", "", kLock, false, "15"},
        {"EKeyLockTime", "15", nullptr, false, "15"},
        {"EKeyLockTime", "999", nullptr, false, "999"},
        {"E_CTCSS", "255.0", nullptr, false, "255.0"},
        {"E_CTCSS", "255", nullptr, false, "255"},
        {"E_CTCSS", "255.1", kTone, true, "255.1"},
        {"E_CTCSS", "", nullptr, false, ""},
        {"E_username", "anything", nullptr, false, "anything"},  // no check
        {"ECalledID", "12", nullptr, false, "12"},
    };
    for (const Case& c : cases) {
        SettingsModel model;
        RecordingShell shell;
        model.setText(c.field, GbkText(c.text));
        bool refocused = false;
        bool shownAfterFocus = true;
        // The callback requests focus back; shownAfterFocus records whether the shell was still
        // unused at that moment.
        const bool back = onFieldExit(model, shell, c.field, [&] {
            refocused = true;
            shownAfterFocus = shell.calls.empty();
        });
        const std::string where = std::string(c.field) + " = \"" + c.text + "\"";
        std::vector<std::string> expected;
        if (c.message != nullptr) expected.push_back(c.message);
        EXPECT_EQ(shell.messages(), expected) << where;
        EXPECT_EQ(back, c.focusBack) << where;
        EXPECT_EQ(refocused, c.focusBack) << where;
        // True in every case: when focus is requested back, it happens before any message is
        // shown.
        EXPECT_TRUE(shownAfterFocus) << where;
        if (c.message != nullptr) {
            // Any message is shown as an error through the shell.
            EXPECT_EQ(shell.calls.front().rfind("message error ", 0), 0u) << where;
        }
        EXPECT_EQ(model.text(c.field).bytes(), c.result) << where;
    }
}

// Leaving EPassW pads the text to 32 bytes with the matching tail of the sequence "0".."O". Text
// of 32 bytes or more is left unchanged, and no message is shown.
TEST(FieldExit, CallPasswordIsCompletedTo32Bytes) {
    struct Case { std::string text; std::string result; };
    const std::string all = "0123456789:;<=>?@ABCDEFGHIJKLMNO";
    // Example: "ab" keeps its two bytes and gets all.substr(2), "23456789:;...O", for 32 bytes in
    // all.
    const std::vector<Case> cases{
        {"", all},
        {std::string(31, 'x'), std::string(31, 'x') + "O"},
        {std::string(32, 'x'), std::string(32, 'x')},
        {std::string(33, 'x'), std::string(33, 'x')},
        {"ab", "ab" + all.substr(2)},
        // A double-byte character counts two bytes, its bytes unchanged.
        {"\xB5\xDA", "\xB5\xDA" + all.substr(2)},
    };
    for (const Case& c : cases) {
        SettingsModel model;
        RecordingShell shell;
        model.setText("EPassW", GbkText(c.text));
        EXPECT_FALSE(onFieldExit(model, shell, "EPassW"));
        EXPECT_EQ(model.text("EPassW").bytes(), c.result) << c.text;
        EXPECT_TRUE(shell.calls.empty());
    }
    // The sequence runs on in ASCII order past '9', which is why ':' sits at index 10.
    EXPECT_EQ(all[10], ':');
}

// The password takes 32 draws, each from 95 choices, and maps each choice n to the character 0x20
// + n.
TEST(RandomPassword, ThirtyTwoPrintableCharacters) {
    std::vector<int> asked;
    int next = 0;
    RandomIndex source = [&](int n) {
        asked.push_back(n);
        // Draw i returns (i*47)%95: draw 0 gives 0 (' '), draw 1 gives 47 ('O'), draw 2 gives 94
        // ('~').
        return (next++ * 47) % n;
    };
    SettingsModel model;
    fillRandomCallPassword(model, source);
    const std::string p = model.text("EPassW").bytes();
    ASSERT_EQ(p.size(), 32u);
    EXPECT_EQ(asked, std::vector<int>(32, 95));
    EXPECT_EQ(p[0], ' ');
    EXPECT_EQ(p[2], static_cast<char>(0x20 + 94));  // '~', the last printable character
    for (char ch : p) EXPECT_TRUE(ch >= 0x20 && ch <= 0x7E);

    // The system source draws from the whole range.
    RandomIndex system = systemRandomIndex();
    std::string many;
    for (int i = 0; i < 200; ++i) many += randomCallPassword(system).bytes();
    EXPECT_NE(many.find(' '), std::string::npos);
    EXPECT_NE(many.find('~'), std::string::npos);
    for (char ch : many) EXPECT_TRUE(ch >= 0x20 && ch <= 0x7E);
}

TEST(TypingFilter, KeysByField) {
    SettingsModel model;
    struct Case { const char* field; const char* allowed; const char* refused; };
    // Frequency and tone fields take digits, '.' and backspace. E_CC1 takes digits only. ECalledID
    // adds '*' and '#'. E_username takes any key, including a GBK lead byte.
    for (const Case& c : std::vector<Case>{
             {"Efreq3", "0123456789.\b", "-a*#, "},
             {"E_CC1", "09\b", "."},
             {"EKeyLockTime", "5\b", "x"},
             {"E_txf2", "7.", ","},
             {"CE_lm0", "7", "-"},
             {"E_CTCSS", "0123456789.\b", "-,e"},
             {"ECalledID", "0123456789*#\b", "+a."},
             {"E_username", "a.*\xB5", ""}}) {
        const SettingDef* def = model.find(c.field);
        ASSERT_NE(def, nullptr) << c.field;
        for (const char* k = c.allowed; *k; ++k)
            EXPECT_TRUE(acceptsKey(*def, static_cast<unsigned char>(*k))) << c.field << " " << *k;
        for (const char* k = c.refused; *k; ++k)
            EXPECT_FALSE(acceptsKey(*def, static_cast<unsigned char>(*k))) << c.field << " " << *k;
    }
    // A wide character is refused for a frequency field.
    EXPECT_FALSE(acceptsKey(*model.find("Efreq1"), U'一'));
}

// A frequency typed in MHz and shown in MHz, at the edges of the band and of the field.
TEST(FrequencyMhz, TypedAndShownRoundTrip) {
    struct Case {
        const char* typed;
        const char* units;  // what the settings hold; nullptr: refused on leaving the field
        const char* shown;  // in MHz, from the units
    };
    // A typed text with no dot is taken as units, so "30" means 30 units (3 kHz) and is refused. A
    // dot marks MHz: "30." becomes 300000, and "999.987500" drops its trailing zeros to give
    // 9999875.
    const Case cases[] = {
        {"30.0000", "300000", "30.0000"},       {"30", nullptr, nullptr},  // no dot: 30 units of 100 Hz
        {"30.", "300000", "30.0000"},           {"29.9875", nullptr, nullptr},
        {"999.9875", "9999875", "999.9875"},    {"999.987500", "9999875", "999.9875"},
        {"999.9999", nullptr, nullptr},         {"430.125", "4301250", "430.1250"},
        {"400.0125", "4000125", "400.0125"},    {"136.0125", "1360125", "136.0125"},
        {"0.0000", "0", "0.0000"},              {"4301250", "4301250", "430.1250"},
        {"300000", "300000", "30.0000"},        {"9999875", "9999875", "999.9875"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.typed);
        SettingsModel model;
        RecordingShell shell;
        // typedFrequency converts the text before the field is checked on exit.
        model.setText("Efreq9", typedFrequency(GbkText(c.typed)));
        const bool refused = onFieldExit(model, shell, "Efreq9");
        EXPECT_EQ(refused, c.units == nullptr);
        // A refused frequency shows the frequency message once and is not converted further.
        if (!c.units) {
            EXPECT_EQ(shell.messages(), std::vector<std::string>{kFreq});
            continue;
        }
        EXPECT_EQ(model.text("Efreq9").bytes(), c.units);
        // Shown in MHz, the value always has four decimals; shown without MHz, it is the stored
        // units.
        EXPECT_EQ(shownFrequency(model.text("Efreq9"), true).bytes(), c.shown);
        EXPECT_EQ(shownFrequency(model.text("Efreq9"), false).bytes(), c.units);
        // What is shown, typed again, is the same frequency.
        EXPECT_EQ(typedFrequency(shownFrequency(model.text("Efreq9"), true)).bytes(), c.units);
    }
    // The empty channel and a text that is no number show as they are.
    EXPECT_EQ(shownFrequency(GbkText(""), true).bytes(), "");
    // A text that is not a number is shown unchanged.
    EXPECT_EQ(shownFrequency(GbkText("4000120x"), true).bytes(), "4000120x");
    EXPECT_TRUE(isFrequencyField("E_rxf4"));
    EXPECT_FALSE(isFrequencyField("E_CTCSS"));
}

}  // namespace
}  // namespace tq
