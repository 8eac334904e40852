#include "programming/record_grids.h"

#include <gtest/gtest.h>

#include "settings/settings_model.h"

namespace tq {
namespace {

TEST(RecordNumbers, TestedAndPlainValues) {
    struct Case {
        const char* text;
        std::int32_t tested, plain;
    };
    const Case cases[] = {
        {"", 0, 0},           {"12", 12, 12},       {"1234567a", 0, 1234567},
        {"12345678a", 12345678, 12345678},  // the test stops after eight characters
        {"#6*12", 0, 0},      {"0012345", 12345, 12345},
        {"99999999999", 2147483647, 2147483647},  // saturates like the rest of the program
    };
    for (const Case& c : cases) {
        EXPECT_EQ(testedNumberValue(c.text), c.tested) << c.text;
        EXPECT_EQ(plainNumberValue(c.text), c.plain) << c.text;
    }
}

TEST(FindPhoneName, LooksInThePhoneBookOrAmongTheGroupsAsShownNow) {
    SettingsModel m;
    m.setCell("SGPhoneBook", 1, 5, gbk("第一个名字很长很长的名字呀"));  // 26 bytes
    m.setCell("SGPhoneBook", 2, 5, gbk("555"));
    m.setCell("SGPhoneBook", 1, 9, gbk("second"));
    m.setCell("SGPhoneBook", 2, 9, gbk("555"));
    m.setText("EGroup2", gbk("0000777"));
    m.setText("EGrpName2", gbk("一二三四五六七八九"));  // 18 bytes
    m.setText("EGroup4", gbk("888"));
    m.setText("EGrpName4", GbkText());

    EXPECT_EQ(FindPhoneName(m, 0, 555), gbk("第一个名字很长很长的名字呀").cut(20));
    EXPECT_EQ(FindPhoneName(m, 1, 777), gbk("一二三四五六七八"));
    EXPECT_EQ(toUtf8(FindPhoneName(m, 1, 888)), "第4组组呼");
    EXPECT_TRUE(FindPhoneName(m, 0, 777).empty());
    EXPECT_TRUE(FindPhoneName(m, 0, 0).empty());
    EXPECT_TRUE(FindPhoneName(m, 2, 555).empty());
    EXPECT_TRUE(FindPhoneName(m, 0xD0, 555).empty());
}

}  // namespace
}  // namespace tq
