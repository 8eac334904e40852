// The catalogue of English texts and how a shown text finds its English.
#include <gtest/gtest.h>

#include <map>
#include <string>

#include "lang/english.h"
#include "lang/language.h"
#include "lang/shown_text.h"
#include "lang/text_template.h"

namespace tq {
namespace {

// Each pair maps a shown Chinese text to the exact English that englishText must return, with
// values such as COM3, paths and byte numbers carried over unchanged.
TEST(ShownText, TenKnownTranslations) {
    const std::pair<std::string, std::string> cases[] = {
        {"读取数据完成", "Read complete"},
        {"错误信息", "Error"},
        {"&R读取数据", "&Read data"},
        {"数据文件(*.ini)|*.ini", "Parameter files (*.ini)|*.ini"},
        {"打开串口COM3错误", "Cannot open serial port COM3"},
        {"文件[/tmp/a b.ini]已存在,是否覆盖?", "File [/tmp/a b.ini] exists. Replace it?"},
        // A template's text values are translated when they are known whole.
        {"信道7 发射频率", "Channel 7 TX freq."},
        {"-754-DCS取反", "-754-DCS inv."},
        {"校验失败: 扇区 0 第 4095 字节与写入的不同 (写入 0x0A, 读回 0xFF)",
         "Verify failed: sector 0 byte 4095 differs from what was written (wrote 0x0A, read back 0xFF)"},
        // Line by line, and a composed second line from nested templates.
        {"打开串口COM3错误\n设备 /dev/ttyS2 不存在; 现有串口: /dev/ttyUSB0 (FTDI; FT232R), /dev/ttyACM0; "
         "可在串口选择的右键菜单中或用 tq350 ports COM3=设备 选定",
         "Cannot open serial port COM3\nDevice /dev/ttyS2 does not exist; serial ports here: /dev/ttyUSB0 (FTDI; FT232R), "
         "/dev/ttyACM0; choose one in the context menu of the port list or with tq350 ports COM3=DEVICE"},
        {"没有权限打开 /dev/ttyUSB0; 请执行 sudo usermod -aG dialout $USER, 然后注销并重新登录",
         "No permission to open /dev/ttyUSB0; run sudo usermod -aG dialout $USER, then log out and in again"},
    };
    // A failure reports the Chinese text that went wrong.
    for (const auto& [chinese, english] : cases) EXPECT_EQ(englishText(chinese), english) << chinese;
}

TEST(ShownText, ValuesInsideMessagesStayAsTheyAre) {
    // Paths and quoted values are the person's, even when they hold a known text.
    EXPECT_EQ(englishText("文件/home/张三/信道设置.ini不存在!"), "File /home/张三/信道设置.ini does not exist!");
    // The quoted Chinese word is kept while the message after the colon is translated.
    EXPECT_EQ(englishText("row 4, column 2 (TxMHz) \"信道设置\": 输入频率错误"),
              "row 4, column 2 (TxMHz) \"信道设置\": Wrong frequency");
    // An ASCII prefix before a known message stays as it is and only the message is translated.
    EXPECT_EQ(englishText("row 2: failed: 终端未能接通"), "row 2: failed: The terminal cannot be reached");
    // The prefix stays and the two-line message after it is translated line by line, with its
    // composed second line.
    EXPECT_EQ(englishText("row 2: failed: 打开串口COM5错误\n设备 /dev/x 不存在; 没有发现任何串口设备, 请检查连接线; "
                          "可在串口选择的右键菜单中或用 tq350 ports COM5=设备 选定"),
              "row 2: failed: Cannot open serial port COM5\nDevice /dev/x does not exist; no serial device found, please "
              "check the cable; choose one in the context menu of the port list or with tq350 ports COM5=DEVICE");
    // A known text inside a longer Chinese word is not that text.
    EXPECT_EQ(englishText("信道设置"), "Channels");
    // The longer word has no catalogue entry, so it comes back unchanged.
    EXPECT_EQ(englishText("新信道"), "新信道");
    // Plain ASCII is never looked up.
    EXPECT_EQ(englishText("COM3 -> /dev/ttyS2 (default)"), "COM3 -> /dev/ttyS2 (default)");
}

TEST(ShownText, ChineseIsTheDefaultAndComesBackByteForByte) {
    // Chinese is the language while no LanguageScope is active.
    EXPECT_EQ(language(), Language::Chinese);
    // In Chinese every catalogue text is shown exactly as given.
    for (const Gloss& g : englishGlosses()) EXPECT_EQ(shownText(g.chinese), g.chinese);
    const std::string broken = "\xD6\xD0 not UTF-8 \xE4\xB8";
    // Bytes that are not valid UTF-8 must come back unchanged.
    EXPECT_EQ(shownText(broken), broken);
    {
        // LanguageScope switches to English only for its lifetime; after the block the language is
        // Chinese again, as the next check shows.
        const LanguageScope english(Language::English);
        EXPECT_EQ(shownText("提示信息"), "Information");
    }
    EXPECT_EQ(shownText("提示信息"), "提示信息");
}

TEST(ShownText, LanguageNamesAreEnAndZhOnly) {
    EXPECT_EQ(languageNamed("en"), Language::English);
    // Matching ignores case.
    EXPECT_EQ(languageNamed("EN"), Language::English);
    EXPECT_EQ(languageNamed("zh"), Language::Chinese);
    // Only the bare codes match; regional forms, full names and the empty string give nullopt.
    for (const char* other : {"", "de", "en_US.UTF-8", "zh_CN", "english"}) EXPECT_EQ(languageNamed(other), std::nullopt) << other;
    EXPECT_EQ(languageCode(Language::English), "en");
}

TEST(EnglishCatalogue, EveryEntryIsEnglishAndTemplatesKeepTheirValues) {
    std::map<std::string_view, std::string_view> seen;
    for (const Gloss& g : englishGlosses()) {
        SCOPED_TRACE(std::string(g.chinese));
        // The Chinese side must hold CJK and the English side none.
        EXPECT_TRUE(containsCjk(g.chinese));
        EXPECT_FALSE(g.english.empty());
        EXPECT_FALSE(containsCjk(g.english));
        // Both sides must report equal conversion kinds, so values matched from one side can fill
        // the other.
        EXPECT_EQ(TextTemplate(g.chinese).conversionKinds(), TextTemplate(g.english).conversionKinds());
        // fresh is false for a Chinese text seen before, so each Chinese text may appear only
        // once.
        auto [it, fresh] = seen.emplace(g.chinese, g.english);
        EXPECT_TRUE(fresh) << "twice";
    }
}

TEST(TextTemplate, MatchesWhatItsFormatMadeAndFillsAnother) {
    struct Case {
        const char* format;
        const char* text;
        std::vector<std::string> values;  // empty: no match
    };
    const Case cases[] = {
        {"打开串口%s错误", "打开串口COM3错误", {"COM3"}},
        {"打开串口%s错误", "打开串口错误", {""}},
        {"读DSP文件错误 i=%d count = %d", "读DSP文件错误 i=-1 count = 68", {"-1", "68"}},
        {"读DSP文件错误 i=%d count = %d", "读DSP文件错误 i=x count = 68", {}},
        {"设备接收DSP文件头错误 0x%x 0x%x", "设备接收DSP文件头错误 0x4e 0xff", {"4e", "ff"}},
        {"第 %zu 字节 (0x%02X)", "第 12 字节 (0x0A)", {"12", "0A"}},
        {"%s 已被其他程序占用: %s; 请关闭该程序后重试", "/dev/x 已被其他程序占用: a; b (1); 请关闭该程序后重试",
         {"/dev/x", "a; b (1)"}},
        {"百分之%d%%", "百分之50%", {"50"}},
        {"信道%d", "信道7 发射频率", {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        // match yields the texts that filled each conversion, or nothing when the text does not
        // fit the format: %s may match empty, %x takes only hex digits ("4e"), %% matches a single
        // percent sign, and trailing text left over, as in "信道7 发射频率" against "信道%d", is no match.
        const auto values = TextTemplate(c.format).match(c.text);
        if (c.values.empty()) {
            EXPECT_FALSE(values);
        } else {
            ASSERT_TRUE(values);
            EXPECT_EQ(*values, c.values);
        }
    }
    // fill puts the values into the conversions in order and turns %% into a single percent sign.
    EXPECT_EQ(TextTemplate("wrote 0x%02X of %d%%").fill({"0A", "50"}), "wrote 0x0A of 50%");
}

TEST(ShownText, CjkIsFoundInWordsAndFullwidthPunctuation) {
    EXPECT_TRUE(containsCjk("Ver 2.29 版"));
    EXPECT_TRUE(containsCjk("："));  // fullwidth colon
    // Neither the ellipsis nor the ASCII text counts as CJK.
    EXPECT_FALSE(containsCjk("#6*nnn… 400.0125 MHz"));
}

}  // namespace
}  // namespace tq
