/*
 * Tests findSettings, which searches a SettingsModel for a query and returns hits with a name, a
 * table row, a page and a value. The cases show it matching channel names, group numbers and
 * phone-book cells by value without regard to case, captions in English or Chinese, and keys, and
 * returning nothing for an empty query.
 */
#include "programming/find_settings.h"

#include <gtest/gtest.h>

#include "settings/settings_model.h"
#include "text/gbk_text.h"

namespace tq {
namespace {

std::vector<std::string> names(const std::vector<SettingHit>& hits) {
    std::vector<std::string> out;
    // Appends "#row" only when the hit has a nonzero row, as a table cell does.
    for (const SettingHit& h : hits) out.push_back(h.name + (h.row ? "#" + std::to_string(h.row) : ""));
    return out;
}

TEST(FindSettings, FindsByValueCaptionInEitherLanguageAndKey) {
    SettingsModel m;
    m.setText("EChName7", gbk("Harbour Ops"));
    m.setText("EGroup9", gbk("0004711"));
    m.setCell("SGPhoneBook", 2, 12, gbk("13912345678"));
    struct Case {
        const char* query;
        std::vector<std::string> expected;
    };
    const Case cases[] = {
        {"harbour", {"EChName7"}},                    // a channel's name, any case
        {"4711", {"EGroup9"}},                        // a group number
        {"912345", {"SGPhoneBook#12"}},               // a phone-book cell
        {"user number", {"Euser_id"}},                // the English caption
        {"用户编号", {"Euser_id"}},                     // the Chinese one
        {"euser_ID", {"Euser_id"}},                   // the key
        {"", {}},
    };
    for (const Case& c : cases) EXPECT_EQ(names(findSettings(m, c.query)), c.expected) << c.query;
    const auto hits = findSettings(m, "harbour");
    ASSERT_EQ(hits.size(), 1u);
    EXPECT_EQ(hits[0].page, SettingPage::Channels);
    EXPECT_EQ(hits[0].value, "Harbour Ops");
}

}  // namespace
}  // namespace tq
