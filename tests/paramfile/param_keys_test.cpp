/*
 * Checks the fixed key list paramKeys() returns: its 1002 entries, the positions where blocks
 * begin and end, which keys belong to the test page, and that each key is unique and names a
 * setting of its kind in a fresh SettingsModel.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <set>
#include <string>

#include "paramfile/param_keys.h"
#include "settings/settings_model.h"

namespace tq {
namespace {

TEST(ParamKeys, ListOrderAndCounts) {
    const auto& keys = paramKeys();
    ASSERT_EQ(keys.size(), 1002u);
    auto at = [&](std::size_t i) { return keys[i].key; };
    EXPECT_EQ(at(0), "CBComm");
    EXPECT_EQ(at(36), "Name1");
    EXPECT_EQ(at(39), "Name2");
    // Name1 at 36 and Name2 at 39 give three keys per phone-book row, so row 100 ends at 36 + 300
    // - 1 = 335.
    EXPECT_EQ(at(335), "Memo100");  // 336 keys up to the phone book's last cell
    EXPECT_EQ(at(338), "Efreq1");
    EXPECT_EQ(at(354), "EHGrp1");
    // Efreq1 at 338 and Efreq2 at 355 make each channel block 17 keys long, with EHGrp1 closing
    // the first.
    EXPECT_EQ(at(355), "Efreq2");
    EXPECT_EQ(at(882), "E_dyna");
    EXPECT_EQ(at(943), "EKText9");
    EXPECT_EQ(at(944), "E_txf0");
    EXPECT_EQ(at(952), "E_rec0");
    EXPECT_EQ(at(953), "CE_WAVE");
    EXPECT_EQ(at(956), "EAdjEnd");
    EXPECT_EQ(at(957), "E_txf1");
    EXPECT_EQ(at(1001), "Estep");
    EXPECT_EQ(std::count_if(keys.begin(), keys.end(), [](const ParamKey& k) { return k.testPage; }), 58);
    // All 58 keys from 944 to 1001 are test-page keys, which with the count of 58 means no earlier
    // key is.
    EXPECT_TRUE(std::all_of(keys.begin() + 944, keys.end(), [](const ParamKey& k) { return k.testPage; }));

    // The key after Name1 is column 2 of row 1 in the phone book grid.
    const ParamKey& tele = keys[37];
    EXPECT_EQ(tele.setting, "SGPhoneBook");
    EXPECT_EQ(tele.column, 2);
    EXPECT_EQ(tele.row, 1);
}

TEST(ParamKeys, EveryKeyIsUniqueAndNamesASettingOfItsKind) {
    SettingsModel model;
    std::set<std::string> seen;
    for (const ParamKey& k : paramKeys()) {
        std::string folded = k.key;
        // Keys are compared folded to lower case, because reading a file ignores key case.
        for (char& c : folded) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
        EXPECT_TRUE(seen.insert(folded).second) << k.key;
        EXPECT_NE(model.find(k.setting, k.kind), nullptr) << k.key;
    }
}

}  // namespace
}  // namespace tq
