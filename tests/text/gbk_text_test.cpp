#include <gtest/gtest.h>

#include "text/gbk_text.h"

namespace tq {
namespace {

TEST(GbkText, ChineseIsTwoBytesAndRoundTrips) {
    GbkText t = toGbk("第一组");
    EXPECT_EQ(t.size(), 6u);
    EXPECT_EQ(t.bytes(), "\xB5\xDA\xD2\xBB\xD7\xE9");
    EXPECT_EQ(toUtf8(t), "第一组");
    EXPECT_EQ(toGbk("abc").bytes(), "abc");
}

TEST(GbkText, CutInsideADoubleByteCharacterKeepsTheLeadByte) {
    GbkText t = toGbk("信道一");
    EXPECT_EQ(t.cut(3).bytes(), t.bytes().substr(0, 3));
    // Showing the cut text marks the half character instead of losing the rest.
    EXPECT_EQ(toUtf8(t.cut(3)), "信\xEF\xBF\xBD");
}

TEST(GbkText, ACutAtAWholeCharacterNeverSplitsOne) {
    const GbkText name = gbk("ab一二三");  // 2 + 6 bytes
    EXPECT_EQ(name.cutWhole(8), name);
    EXPECT_EQ(name.cutWhole(5), gbk("ab一"));  // not half of 二
    EXPECT_EQ(name.cutWhole(4), gbk("ab一"));
    EXPECT_EQ(name.cutWhole(1), gbk("a"));
    EXPECT_EQ(GbkText("x\xB5").cutWhole(2).bytes(), "x\xB5");  // a lone lead byte at the end counts as one
}

TEST(GbkText, WellFormedUtf8) {
    for (const char* good : {"", "abc", "仓库", "\xF0\x9F\x98\x80", "\xEF\xBB\xBFLocation"}) EXPECT_TRUE(isUtf8(good)) << good;
    for (const char* bad : {"Caf\xE9", "\xC0\xAF", "\xED\xA0\x80", "\xF4\x90\x80\x80", "\xE4\xB8", "\x80", "\xB5\xDA"})
        EXPECT_FALSE(isUtf8(bad)) << bad;
}

TEST(GbkText, CharactersWithoutGbkFormAreMarked) {
    EXPECT_EQ(toGbk("a\xF0\x9F\x98\x80" "b").bytes(), "a?b");  // an emoji
    EXPECT_FALSE(toGbkExact("\xF0\x9F\x98\x80").has_value());
    EXPECT_EQ(toGbkExact("ok")->bytes(), "ok");
}

TEST(GbkText, EveryByteSurvivesDisplayWhenValid) {
    // All of 0x81..0xFE lead bytes with 0x40 trail: converted and back gives the same bytes
    // wherever the pair is a defined character.
    int checked = 0;
    for (int lead = 0x81; lead <= 0xFE; ++lead) {
        GbkText t(std::string{static_cast<char>(lead), static_cast<char>(0x80)});
        std::string u = toUtf8(t);
        if (u.find("\xEF\xBF\xBD") != std::string::npos) continue;
        EXPECT_EQ(toGbk(u), t) << lead;
        ++checked;
    }
    EXPECT_GT(checked, 100);
}

}  // namespace
}  // namespace tq
