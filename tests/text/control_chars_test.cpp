/*
 * Checks the control-byte helpers: finding the first control byte, with an optional set of allowed
 * ones, naming it in an error message, and showing a value on one line with escapes and a byte
 * limit.
 */
#include "text/control_chars.h"

#include <gtest/gtest.h>

namespace tq {
namespace {

TEST(ControlChars, FoundNamedAndShownOnOneLine) {
    EXPECT_EQ(findControl("仓库 A=B [x]"), std::string_view::npos);
    EXPECT_EQ(findControl("ab\r\ncd"), 2u);
    // With CR and LF allowed, the tab at index 5 is the first control byte.
    EXPECT_EQ(findControl("ab\r\ncd", "\r\n"), std::string_view::npos);
    EXPECT_EQ(findControl("ab\r\nc\td", "\r\n"), 5u);
    EXPECT_EQ(findControl("\x7F"), 0u);
    EXPECT_EQ(findControl("\xB5\xDA\xD2\xBB"), std::string_view::npos);  // GBK bytes are no control bytes

    EXPECT_EQ(controlFault('\n'), "含有换行符");
    EXPECT_EQ(controlFault('\r'), "含有回车符");
    EXPECT_EQ(controlFault('\t'), "含有制表符");
    EXPECT_EQ(controlFault('\x1B'), "含有控制字符0x1B");

    EXPECT_EQ(shownValue("a\nEfreq9=1\r\t\x01"), "a\\nEfreq9=1\\r\\t\\x01");
    EXPECT_EQ(shownValue("一二三四", 7), "一二三...");  // the cut finishes its character
    // A text exactly at the limit is shown whole, with no ellipsis.
    EXPECT_EQ(shownValue("abc", 3), "abc");
}

}  // namespace
}  // namespace tq
