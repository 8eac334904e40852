/*
 * Checks the two ways a record's number text is turned into a value, and the name lookup that
 * matches such a value against the phone book grid or the standby groups as the model shows them
 * now. The first test compares the digits each parse keeps for a table of texts. The second fills
 * a model and asks for names by kind and value.
 */
#include "programming/record_grids.h"

#include <gtest/gtest.h>

#include "settings/settings_model.h"

namespace tq {
namespace {

// The tested value is zero, shown as empty digits, when a non-digit falls within the first eight
// characters, when the text starts with "#6*", or when it is all zeros. The plain value skips a
// leading space, keeps a sign, drops leading zeros and stops at the first non-digit, so " -42x"
// gives "-42".
TEST(RecordNumbers, TestedAndPlainValues) {
    struct Case {
        const char* text;
        const char* tested;  // digits of the value; "" for zero
        const char* plain;
    };
    const Case cases[] = {
        {"", "", ""},
        {"12", "12", "12"},
        {"1234567a", "", "1234567"},
        {"12345678a", "12345678", "12345678"},  // the test stops after eight characters
        {"#6*12", "", ""},
        {"0012345", "12345", "12345"},
        {"000", "", ""},
        {"13800138000", "13800138000", "13800138000"},  // beyond 32 bits, still itself
        {" -42x", "", "-42"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(testedNumberValue(c.text).digits(), c.tested) << c.text;
        EXPECT_EQ(plainNumberValue(c.text).digits(), c.plain) << c.text;
    }
    // Two eleven-digit numbers must stay distinct values, so digits beyond what 32 bits hold are
    // not folded together.
    EXPECT_NE(plainNumberValue("13912345678"), plainNumberValue("13800138000"));
}

TEST(FindPhoneName, LooksInThePhoneBookOrAmongTheGroupsAsShownNow) {
    SettingsModel m;
    m.setCell("SGPhoneBook", 1, 5, gbk("第一个名字很长很长的名字呀"));  // 26 bytes
    m.setCell("SGPhoneBook", 2, 5, gbk("555"));
    m.setCell("SGPhoneBook", 1, 9, gbk("second"));
    m.setCell("SGPhoneBook", 2, 9, gbk("555"));
    m.setCell("SGPhoneBook", 1, 12, gbk("mobile"));
    m.setCell("SGPhoneBook", 2, 12, gbk("13800138000"));
    m.setText("EGroup2", gbk("0000777"));
    m.setText("EGrpName2", gbk("一二三四五六七八九"));  // 18 bytes
    m.setText("EGroup4", gbk("888"));
    m.setText("EGrpName4", GbkText());
    auto value = [](const char* text) { return plainNumberValue(text); };

    // Rows 5 and 9 both hold 555, and the first row wins; its 26-byte name comes back cut to 20
    // bytes.
    EXPECT_EQ(FindPhoneName(m, 0, value("555")), gbk("第一个名字很长很长的名字呀").cut(20));
    // Kind 1 searches the groups: the 18-byte group name comes back as its first eight characters,
    // 16 bytes.
    EXPECT_EQ(FindPhoneName(m, 1, value("777")), gbk("一二三四五六七八"));
    // A matching group with an empty name gets a generated label carrying the group's index, 4
    // here.
    EXPECT_EQ(toUtf8(FindPhoneName(m, 1, value("888"))), "第4组组呼");
    EXPECT_EQ(FindPhoneName(m, 0, value("13800138000")), gbk("mobile"));
    EXPECT_TRUE(FindPhoneName(m, 0, value("13912345678")).empty());
    // Kind 0 searches only the phone book, so group 777 is not found; a zero value and kinds 2 or
    // 0xD0 find nothing either.
    EXPECT_TRUE(FindPhoneName(m, 0, value("777")).empty());
    EXPECT_TRUE(FindPhoneName(m, 0, value("0")).empty());
    EXPECT_TRUE(FindPhoneName(m, 2, value("555")).empty());
    EXPECT_TRUE(FindPhoneName(m, 0xD0, value("555")).empty());
}

}  // namespace
}  // namespace tq
