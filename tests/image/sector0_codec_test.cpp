/*
 * Checks the sector 0 codec, which writes a SettingsModel into a ParamImage and reads it back. A
 * StatusCopy keeps the status bytes from a read and lays them under the next write. The tests
 * check values at offsets taken from the layout, check boxes set one bit at a time, single channel
 * bytes, the numbering scheme that steers group numbers, the bytes no setting covers, the
 * calibration option and the time of write. They also round-trip random sectors. Every encode gets
 * EncodeOptions with a fixed time, so the time bytes can be compared.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <map>
#include <random>
#include <string>
#include <vector>

#include "image/param_image.h"
#include "image/sector0_codec.h"
#include "image/sector0_layout.h"
#include "image/status_copy.h"
#include "settings/catalogue.h"
#include "settings/settings_model.h"

namespace tq {
namespace {

// The write time lands at 2115..2120: year big-endian, then month, day, hour and minute.
const LocalTime kNow{2024, 3, 5, 14, 7};
const EncodeOptions kAll{.calibration = true, .now = kNow};
// Without calibration, the calibration fields keep the sector's bytes.
const EncodeOptions kNoCalibration{.calibration = false, .now = kNow};

// Copies width bytes from offset into a vector so EXPECT_EQ can compare and print them.
std::vector<std::uint8_t> at(const ParamImage& s, int offset, int width) {
    auto b = bytesAt(s, offset, width);
    return {b.begin(), b.end()};
}

// Fills a whole sector from a seeded mt19937, so each seed gives the same bytes on every run.
ParamImage randomSector(unsigned seed) {
    std::mt19937 rng(seed);
    ParamImage s{};
    for (auto& b : s) b = static_cast<std::uint8_t>(rng());
    return s;
}

std::string text(const SettingsModel& m, const std::string& name) { return m.text(name).bytes(); }

// Where each setting lands, written down from the layout independently of the table.
TEST(Sector0Encode, EachSettingLandsAtItsOffset) {
    struct Case {
        const char* name;
        const char* text;  // text settings; nullptr for values
        int value;
        int offset;
        std::vector<std::uint8_t> bytes;
    };
    // Channel records are 26 bytes from 76 (Efreq at 0, ERfreq at 3, name at 6, CB_CH at 22, flags
    // at 25), so channel 32 starts at 76 + 31 × 26 = 882. Group records are 20 bytes from 908, and
    // EHGrp codes are 3 bytes each from 1548. Two-byte values are big-endian, so 999 is 0x03E7.
    const std::vector<Case> cases{
        {"CB_RINGT", nullptr, 15, 10, {15}},
        {"TB_RING", nullptr, 9, 11, {9}},
        {"CB_Vibrate", nullptr, 1, 12, {1}},
        {"TB_RINGBACK", nullptr, 7, 13, {7}},
        {"CB_BSelect", nullptr, 2, 14, {2}},
        {"TB_SQ", nullptr, 12, 15, {12}},
        {"TB_KEY", nullptr, 8, 16, {8}},
        {"CB_PSelect", nullptr, 1, 17, {1}},
        {"CBSRing", nullptr, 1, 19, {1}},
        {"Euser_id", "1234567", 0, 20, {0x12, 0xD6, 0x87}},
        {"E_username", "ABC", 0, 44, {'A', 'B', 'C', 0}},
        {"E_start", "XY", 0, 60, {'X', 'Y', 0}},
        {"Efreq1", "4000125", 0, 76, {0x3D, 0x09, 0x7D}},
        {"ERfreq1", "300000", 0, 79, {0x04, 0x93, 0xE0}},
        {"EChName1", "N1", 0, 82, {'N', '1', 0}},
        {"CB_CH1", nullptr, 53, 98, {53}},
        {"Efreq32", "4690125", 0, 882, {0x47, 0x90, 0xCD}},
        {"ERfreq32", "4180125", 0, 885, {0x3F, 0xC8, 0x9D}},
        {"EChName32", "N32", 0, 888, {'N', '3', '2', 0}},
        {"CB_CH32", nullptr, 221, 904, {221}},
        {"CB_OVCM32", nullptr, 1, 907, {0x80}},
        {"EGroup1", "12345", 0, 908, {0x00, 0x30, 0x39}},
        {"EGrpName1", "G1", 0, 912, {'G', '1', 0}},
        {"EGroup32", "1234567", 0, 1528, {0x12, 0xD6, 0x87}},
        {"EGrpName32", "G32", 0, 1532, {'G', '3', '2', 0}},
        {"EHGrp1", "12345", 0, 1548, {0x00, 0x30, 0x39}},
        {"EHGrp32", "16777215", 0, 1641, {0xFF, 0xFF, 0xFF}},
        {"E_dyna", "1234567", 0, 1644, {0x12, 0xD6, 0x87}},
        {"EPassW", "P", 0, 1647, {'P', 0}},
        {"EStartPwd", "1234", 0, 1679, {'1', '2', '3', '4', 0}},
        {"E_CTCSS", "150.1", 0, 1687, {0x05, 0xDD}},
        {"E_DCS", "754", 0, 1689, {0x02, 0xF2}},
        {"NPON", nullptr, 7, 1691, {7}},
        {"NPOFF", nullptr, 6, 1692, {6}},
        {"ND", nullptr, 31, 1693, {31}},
        {"NE", nullptr, 30, 1694, {30}},
        {"NR", nullptr, 29, 1696, {29}},
        {"CE_TxTime", nullptr, 200, 1697, {200}},
        {"CE_Talktime", nullptr, 999, 1698, {0x03, 0xE7}},
        {"CE_HangTime", nullptr, 25, 1700, {25}},
        {"TA", nullptr, 110, 1701, {110}},
        {"TC", nullptr, 90, 1702, {90}},
        {"PSTN_L", nullptr, 33, 1704, {33}},
        {"CBRingBT", nullptr, 1, 1705, {1}},
        {"E_alarm", "#2", 0, 1712, {'#', '2', 0}},
        {"Ebf", nullptr, 4095, 1756, {0x0F, 0xFF}},
        {"CE_dp0", nullptr, 1000, 1758, {0x03, 0xE8}},
        {"CE_dp4", nullptr, 513, 1766, {0x02, 0x01}},
        {"CE_lm0", nullptr, 200, 1768, {0x00, 200}},
        {"CE_lm4", nullptr, 201, 1776, {0x00, 201}},
        {"E_rec0", "513", 0, 1778, {0x02, 0x01}},
        {"E_rec4", "999", 0, 1786, {0x03, 0xE7}},
        {"CE_bl0", nullptr, 1000, 1788, {0x03, 0xE8}},
        {"CE_bl4", nullptr, 999, 1796, {0x03, 0xE7}},
        {"CE_mic", nullptr, 15, 1798, {15}},
        {"CE_ap0", nullptr, 1000, 1803, {0x03, 0xE8}},
        {"CE_ap4", nullptr, 999, 1811, {0x03, 0xE7}},
        {"E_txf0", "4010125", 0, 1815, {0x3D, 0x30, 0x8D}},
        {"E_txf4", "4690125", 0, 1827, {0x47, 0x90, 0xCD}},
        {"E_rxf0", "4010125", 0, 1830, {0x3D, 0x30, 0x8D}},
        {"E_rxf4", "4180125", 0, 1842, {0x3F, 0xC8, 0x9D}},
        {"EUserLabel", "14C3100001", 0, 1845, {'1', '4', 'C', '3', '1', '0', '0', '0', '0', '1'}},
        {"CE_lp0", nullptr, 255, 1855, {0x00, 0xFF}},
        {"CE_lp4", nullptr, 1000, 1863, {0x03, 0xE8}},
        {"CE_hp0", nullptr, 254, 1865, {0x00, 0xFE}},
        {"CE_hp4", nullptr, 999, 1873, {0x03, 0xE7}},
        {"CB_SideKey", nullptr, 5, 1876, {5}},
        {"EKText0", "A", 0, 1877, {'A', 0}},
        {"EKText9", "Z", 0, 2021, {'Z', 0}},
        {"MAutoAMess", "M\r\nN", 0, 2037, {'M', '\r', '\n', 'N', 0}},
        {"IndStart", "10", 0, 2089, {0x00, 0x00, 0x0A}},
        {"IndEnd", "13475678", 0, 2092, {0x99, 0x21, 0xDE}},
        {"GrpStart", "12345", 0, 2095, {0x00, 0x30, 0x39}},
        {"GrpEnd", "16777215", 0, 2098, {0xFF, 0xFF, 0xFF}},
        {"CB_Seperate", nullptr, 2, 2101, {2}},
        {"EKeyLockTime", "30", 0, 2104, {0x00, 0x1E}},
        {"TB_LCD", nullptr, 2, 2106, {2}},
        {"NWKP", nullptr, 9, 2107, {9}},
        {"EBatt1", "490", 0, 2109, {0x01, 0xEA}},
        {"EBatt4", "577", 0, 2111, {0x02, 0x41}},
        {"CE_DELAY", nullptr, 77, 2121, {77}},
        {"CB_LeftKey", nullptr, 3, 2122, {3}},
        {"CB_RightKey", nullptr, 4, 2123, {4}},
        {"CB_DownKey", nullptr, 6, 2124, {6}},
    };
    SettingsModel model;
    for (const Case& c : cases) {
        if (c.text != nullptr) {
            model.setText(c.name, GbkText(c.text));
        } else {
            model.setValue(c.name, c.value);
            // Stops the test if the model did not keep the value, since the expected bytes assume
            // it.
            ASSERT_EQ(model.value(c.name), c.value) << c.name << " is out of its range";
        }
    }
    // Starts from zeros with an empty copy.
    ParamImage sector{};
    StatusCopy copy;
    encodeSector0(model, sector, copy, kAll);
    for (const Case& c : cases) {
        EXPECT_EQ(at(sector, c.offset, static_cast<int>(c.bytes.size())), c.bytes) << c.name;
    }
    // Time of the last write: year big-endian, then month, day, hour, minute.
    EXPECT_EQ(at(sector, 2115, 6), (std::vector<std::uint8_t>{0x07, 0xE8, 3, 5, 14, 7}));

    // Reading the sector back gives every value and text again.
    SettingsModel back;
    StatusCopy backCopy;
    decodeSector0(sector, back, backCopy);
    // These read back differently: IndEnd loses digits 3 and 4, and in the model's plain scheme
    // group numbers are padded to seven digits.
    const std::map<std::string, std::string> readAsOther{
        {"IndEnd", "13005678"}, {"EGroup1", "0012345"}, {"EHGrp1", "0012345"},
        {"GrpStart", "0012345"}};
    for (const Case& c : cases) {
        if (c.text != nullptr) {
            auto other = readAsOther.find(c.name);
            EXPECT_EQ(text(back, c.name), other != readAsOther.end() ? other->second : c.text)
                << c.name;
        } else {
            EXPECT_EQ(back.value(c.name), c.value) << c.name;
        }
    }
}

// The menu permission, feature and channel flag bits, from the layout's bit tables.
TEST(Sector0Encode, BitsSitWhereTheLayoutSays) {
    // Switches marked inverted are stored as a cleared bit when they are checked.
    struct Bit { const char* name; int offset; std::uint8_t mask; bool inverted; };
    std::vector<Bit> bits{
        {"CB_PhoneBook", 1706, 0x80, false}, {"CB_Mess", 1706, 0x40, false},
        {"CB_CallRec", 1706, 0x20, false},   {"CB_Backlight", 1706, 0x10, false},
        {"CB_Power", 1706, 0x08, false},     {"CB_CHSelect", 1706, 0x04, false},
        {"CB_ModiFreq", 1706, 0x02, false},  {"CB_GroupS", 1706, 0x01, false},
        {"CB_GroupParaS", 1707, 0x80, false}, {"CB_SQ", 1707, 0x40, false},
        {"CBStartPSele", 1707, 0x20, false}, {"CBModiS", 1707, 0x10, false},
        {"CBPassModi", 1707, 0x08, false},   {"CBKeyTone", 1707, 0x04, false},
        {"CB_Ring", 1707, 0x02, false},      {"CB_RingType", 1707, 0x01, false},
        {"CB_Ringback", 1708, 0x80, false},  {"CBRingBS", 1708, 0x40, false},
        {"CBSRingS", 1708, 0x20, false},     {"CBGrpRingS", 1708, 0x10, false},
        {"CBLcdBright", 1708, 0x08, false},  {"CB_Scan", 1708, 0x04, false},
        {"CB_KeyLockS", 1708, 0x02, false},  {"CB_VibrateS", 1708, 0x01, false},
        {"CB_GPSS", 1709, 0x80, false},      {"CB_AutoMessS", 1709, 0x40, false},
        {"CB_SideKeyS", 1709, 0x20, false},  {"CB_LeftKeyS", 1709, 0x10, false},
        {"CB_RightKeyS", 1709, 0x08, false}, {"CB_DownKeyS", 1709, 0x04, false},
        {"CB_WallpaperS", 1709, 0x02, false}, {"CB_LanguageS", 1709, 0x01, false},
        {"CB_Info", 1710, 0x80, false},
        {"CB_AutoMess", 2087, 0x80, false},  {"PABX_Call", 2087, 0x40, true},
        {"Dead", 2087, 0x20, false},         {"CBGrpRing", 2087, 0x10, false},
        {"CB_Language", 2087, 0x08, false},  {"CB_PTTSound", 2087, 0x04, true},
        {"CB_GPS", 2087, 0x02, false},       {"CB_KeyLock", 2087, 0x01, false},
        {"CB_Wallpaper", 2088, 0x08, false}, {"CB_SSelect", 2088, 0x04, false},
        {"CBStartPwd", 2088, 0x01, false},
    };
    // The channel flags of channels 1 and 32 (record byte 25).
    const std::vector<std::pair<const char*, std::uint8_t>> flags{
        {"CB_A", 0x01},    {"CB_vox", 0x02},  {"CB_DAT", 0x04},  {"CB_ENC", 0x08},
        {"CB_tran", 0x10}, {"CB_scan", 0x20}, {"CB_show", 0x40}, {"CB_OVCM", 0x80}};
    // reserve makes room for all 16 names first, so push_back does not reallocate and the c_str
    // pointers kept in bits stay valid.
    std::vector<std::string> names;  // keeps the member names alive
    names.reserve(flags.size() * 2);
    for (int n : {1, 32}) {
        for (auto [prefix, mask] : flags) {
            names.push_back(memberName(prefix, n));
            // Record byte 25 of channel n sits at 76 + 26 × (n − 1) + 25: offset 101 for channel 1
            // and 907 for channel 32.
            bits.push_back({names.back().c_str(), 76 + 26 * (n - 1) + 25, mask, false});
        }
    }
    // Takes each distinct byte once, in first-seen order, so the bit bytes compare as one vector.
    std::vector<int> offsets;
    for (const Bit& b : bits)
        if (std::find(offsets.begin(), offsets.end(), b.offset) == offsets.end())
            offsets.push_back(b.offset);

    auto allClear = [&](SettingsModel& m) {
        // Inverted switches are set to 1 so their stored bit is clear too.
        for (const Bit& b : bits) m.setValue(b.name, b.inverted ? 1 : 0);
    };
    auto bitBytes = [&](const ParamImage& s) {
        std::vector<std::uint8_t> v;
        for (int off : offsets) v.push_back(s[static_cast<std::size_t>(off)]);
        return v;
    };
    SettingsModel clear;
    allClear(clear);
    ParamImage zero{};
    StatusCopy copy;
    encodeSector0(clear, zero, copy, kAll);
    // With every switch clear, each tracked byte must be exactly zero, so no other setting writes
    // into them.
    EXPECT_EQ(bitBytes(zero), std::vector<std::uint8_t>(offsets.size(), 0));

    // Sets one switch at a time; only its mask may appear across all tracked bytes, so each name
    // maps to one bit that no other name shares.
    for (const Bit& b : bits) {
        SettingsModel m;
        allClear(m);
        m.setValue(b.name, b.inverted ? 0 : 1);
        ParamImage s{};
        StatusCopy c;
        encodeSector0(m, s, c, kAll);
        std::vector<std::uint8_t> expected(offsets.size(), 0);
        for (std::size_t i = 0; i < offsets.size(); ++i)
            if (offsets[i] == b.offset) expected[i] = b.mask;
        EXPECT_EQ(bitBytes(s), expected) << b.name;
        // After a write, the copy holds the status bytes just written.
        for (std::size_t i = 0; i < StatusCopy::kOffsets.size(); ++i) {
            EXPECT_EQ(c.bytes[i], s[static_cast<std::size_t>(StatusCopy::kOffsets[i])])
                << b.name << ": the copy keeps what was written";
        }

        SettingsModel back;
        StatusCopy backCopy;
        decodeSector0(s, back, backCopy);
        // Reading back turns the single bit into the same switch value.
        EXPECT_EQ(back.value(b.name), b.inverted ? 0 : 1) << b.name;
    }
}

TEST(Sector0Encode, ChannelByteExamples) {
    // Byte 23 of channel 2's record: 0x7A is mode item 1 and colour code 10.
    ParamImage sector{};
    // Channel 2's record starts at 76 + 26 = 102.
    const int rec = 76 + 26;
    // In 0x7A, bits 7-6 are 01 (CB_valid 1), bits 5-4 are 11 and the low nibble is 10 (colour
    // "10").
    sector[rec + 23] = 0x7A;
    sector[rec + 24] = 0x5C;
    // 0x08 in byte 25 is the CB_ENC flag.
    sector[rec + 25] = 0x08;
    SettingsModel model;
    StatusCopy copy;
    decodeSector0(sector, model, copy);
    EXPECT_EQ(model.value("CB_valid2"), 1);
    EXPECT_EQ(text(model, "E_CC2"), "10");
    EXPECT_TRUE(model.checked("CB_ENC2"));
    EXPECT_FALSE(model.checked("CB_DAT2"));

    model.setText("E_CC2", GbkText("3"));
    model.setValue("CB_valid2", 2);
    // CB_valid 2 puts 10 in bits 7-6 and colour 3 in the low nibble, while bits 5-4 keep 11: 0x80
    // | 0x30 | 0x03 = 0xB3.
    encodeSector0(model, sector, copy, kAll);
    EXPECT_EQ(sector[rec + 23], 0xB3);  // bits 5-4 keep 11
    EXPECT_EQ(sector[rec + 24], 0x5C);  // never touched
    EXPECT_EQ(sector[rec + 25], 0x08);

    // A colour code of 17 keeps its low 4 bits; 0x04 checks only CB_DAT.
    model.setText("E_CC2", GbkText("17"));
    sector[rec + 25] = 0x04;
    decodeSector0(sector, model, copy);
    EXPECT_TRUE(model.checked("CB_DAT2"));
    EXPECT_FALSE(model.checked("CB_ENC2"));
    // The decode above replaced E_CC2 with the sector's value, so it is set again before encoding.
    model.setText("E_CC2", GbkText("17"));
    encodeSector0(model, sector, copy, kAll);
    // 17 is 0x11, so the nibble holds 1.
    EXPECT_EQ(sector[rec + 23] & 0x0F, 1);
}

TEST(Sector0Encode, ChannelNamesAndFrequencies) {
    SettingsModel model;
    const std::string sixteen = "\xD3\xC3\xD3\xDA\xB2\xE2\xCA\xD4\xB5\xC4\xD0\xC5\xB5\xC0\xD2\xBB";
    model.setText("EChName1", GbkText(sixteen + "\xB6\xFE"));  // 18 bytes: cut at 16
    model.setText("EChName2", GbkText("Ch-02"));
    // Empty frequencies encode as code 0.
    model.setText("Efreq3", GbkText(""));
    model.setText("ERfreq3", GbkText(""));
    ParamImage sector;
    // The 0xAA fill shows that the writer pads names with zeros instead of leaving old bytes.
    sector.fill(0xAA);
    StatusCopy copy;
    encodeSector0(model, sector, copy, kAll);
    EXPECT_EQ(at(sector, 76 + 6, 16), std::vector<std::uint8_t>(sixteen.begin(), sixteen.end()));
    std::vector<std::uint8_t> five{'C', 'h', '-', '0', '2'};
    five.resize(16, 0);
    // Channel 2's name sits at 102 + 6, zero-padded to 16 bytes.
    EXPECT_EQ(at(sector, 102 + 6, 16), five);
    // Channel 3's Efreq and ERfreq codes, six bytes from 128, are both 0.
    EXPECT_EQ(at(sector, 128, 6), std::vector<std::uint8_t>(6, 0));

    SettingsModel back;
    decodeSector0(sector, back, copy);
    // The 16 bytes come back without the cut character.
    EXPECT_EQ(text(back, "EChName1"), sixteen);
    // Frequency code 0 reads back empty.
    EXPECT_EQ(text(back, "Efreq3"), "");
    EXPECT_EQ(text(back, "ERfreq3"), "");
    EXPECT_EQ(text(back, "Efreq1"), "4000125");

    // The memo keeps 50 bytes of its text, line breaks counted as two.
    std::string longMemo;
    // 20 × "ab\r\n" is 80 bytes, of which the first 50 remain.
    for (int i = 0; i < 20; ++i) longMemo += "ab\r\n";
    model.setText("MAutoAMess", GbkText(longMemo));
    encodeSector0(model, sector, copy, kAll);
    decodeSector0(sector, back, copy);
    EXPECT_EQ(text(back, "MAutoAMess"), longMemo.substr(0, 50));
}

// An all-zero sector decodes to empty or zero codes, cleared channels and switches, and disabled
// companion settings. Settings the image does not hold keep the model's defaults.
TEST(Sector0Decode, AllZeroSector) {
    const ParamImage zero{};
    SettingsModel model;
    StatusCopy copy;
    // The 0x55 fill shows that the decode replaces every copy byte.
    copy.bytes.fill(0x55);
    decodeSector0(zero, model, copy);
    EXPECT_EQ(copy.bytes, (std::array<std::uint8_t, 7>{}));
    for (int n = 1; n <= 32; ++n) {
        for (const char* p : {"Efreq", "ERfreq", "EChName", "E_CC", "EGroup", "EGrpName", "EHGrp"})
            EXPECT_EQ(text(model, memberName(p, n)), "") << p << n;
        for (const char* p : {"CB_A", "CB_vox", "CB_DAT", "CB_ENC", "CB_tran", "CB_scan",
                              "CB_show", "CB_OVCM", "CB_CH", "CB_valid"})
            EXPECT_EQ(model.value(memberName(p, n)), 0) << p << n;
    }
    // The inverted switches read as checked from a zero bit.
    EXPECT_TRUE(model.checked("CB_PTTSound"));
    EXPECT_TRUE(model.checked("PABX_Call"));
    EXPECT_FALSE(model.checked("Dead"));
    for (const char* menu : {"CB_PhoneBook", "CB_Backlight", "CB_SQ", "CBPassModi", "CB_Info",
                             "CB_LanguageS"})
        EXPECT_FALSE(model.checked(menu)) << menu;
    for (const char* dependent : {"CB_BSelect", "TB_SQ", "EPassW", "EStartPwd", "CB_Language",
                                  "CB_KeyLock"})
        EXPECT_FALSE(model.enabled(dependent)) << dependent;
    EXPECT_EQ(text(model, "E_CTCSS"), "");
    EXPECT_EQ(text(model, "E_DCS"), "");
    // Individual code 0 reads "0", while group, tone and DCS code 0 read empty.
    EXPECT_EQ(text(model, "Euser_id"), "0");
    EXPECT_EQ(text(model, "IndStart"), "0");
    EXPECT_EQ(text(model, "IndEnd"), "0");
    EXPECT_EQ(text(model, "GrpStart"), "");
    EXPECT_EQ(text(model, "GrpEnd"), "");
    EXPECT_EQ(text(model, "E_dyna"), "");
    EXPECT_EQ(model.value("CB_SMess"), 0);
    // Number and calibration fields read "0" for a zero code.
    EXPECT_EQ(text(model, "EKeyLockTime"), "0");
    EXPECT_EQ(text(model, "E_txf0"), "0");
    EXPECT_EQ(text(model, "E_rec4"), "0");
    EXPECT_EQ(text(model, "EBatt1"), "0");
    // Settings the image does not hold keep their values.
    EXPECT_EQ(model.value("CE_voc"), 8);
    EXPECT_EQ(model.value("CE_WAVE"), 1000);

    // Checked switches enable their companions.
    ParamImage menus{};
    menus[1706] = 0x10;  // CB_Backlight
    decodeSector0(menus, model, copy);
    EXPECT_TRUE(model.enabled("CB_BSelect"));
    EXPECT_FALSE(model.enabled("CB_PSelect"));
}

// Byte 2108 holds the scheme index, and it is decoded before the group numbers. The model starts
// in the plain scheme, which would otherwise read them the plain way.
TEST(Sector0Decode, NumberingSchemeComesBeforeGroupNumbers) {
    struct Case { std::uint8_t scheme; int index; const char* group; const char* hidden; };
    // 0xDFF2C6 is 14676678. Plain shows it as is, while mixed reads 14641000 + 3 × 10000 + 5678 as
    // "13005678". A lowest byte of 10 is "0000010" in plain and "000000*" in mixed.
    for (const Case& c : std::vector<Case>{
             {0, 0, "14676678", "0000010"},
             {1, 1, "13005678", "000000*"},
             {2, 2, "13005678", "000000*"},
             {7, -1, "13005678", "000000*"}}) {  // no item: not item 0, so mixed
        ParamImage sector{};
        sector[2108] = c.scheme;
        sector[2095] = 0xDF; sector[2096] = 0xF2; sector[2097] = 0xC6;  // 14676678
        // This is the lowest byte of EHGrp32's three-byte code at 1548 + 31 × 3.
        sector[1548 + 3 * 31 + 2] = 10;                                 // EHGrp32
        SettingsModel model;  // starts in the plain scheme
        StatusCopy copy;
        decodeSector0(sector, model, copy);
        EXPECT_EQ(model.value("CB_SMess"), c.index);
        EXPECT_EQ(text(model, "GrpStart"), c.group) << int(c.scheme);
        EXPECT_EQ(text(model, "EHGrp32"), c.hidden) << int(c.scheme);
    }

    // Group codes without a text form show empty; 16777215 passes in both schemes.
    ParamImage sector{};
    // 14691000 is past the last mixed code that has a text.
    sector[908] = 0xE0; sector[909] = 0x2A; sector[910] = 0xB8;  // 14691000
    // EGroup2 starts 20 bytes on, at 928.
    sector[928] = 0xFF; sector[929] = 0xFF; sector[930] = 0xFF;
    SettingsModel model;
    StatusCopy copy;
    decodeSector0(sector, model, copy);
    EXPECT_EQ(text(model, "EGroup1"), "");
    EXPECT_EQ(text(model, "EGroup2"), "16777215");
}

// -1, meaning no list item is chosen, stores all ones in the field's bits: 0xFF for a whole byte,
// 1 for a single bit and 11 in bits 7-6 of the channel byte.
TEST(Sector0Encode, ListWithoutSelectionStoresAllOnes) {
    SettingsModel model;
    model.setValue("CB_RINGT", -1);
    model.setValue("CBStartPwd", -1);
    model.setValue("CB_valid1", -1);
    ASSERT_EQ(model.value("CB_valid1"), -1);
    ParamImage sector{};
    StatusCopy copy;
    encodeSector0(model, sector, copy, kAll);
    EXPECT_EQ(sector[10], 0xFF);
    EXPECT_EQ(sector[2088] & 0x01, 0x01);
    EXPECT_EQ(sector[76 + 23] & 0xC0, 0xC0);
    // Colour and bits 5-4 stay at the zero sector's 0.
    EXPECT_EQ(sector[76 + 23] & 0x3F, 0);
}

// CB_SMess 2 selects the mixed scheme; the group numbers follow it, and it is stored at 2108.
TEST(Sector0Encode, GroupNumbersFollowTheSchemeOfTheWrite) {
    SettingsModel model;
    model.setText("GrpStart", GbkText("13475678"));
    model.setText("EGroup1", GbkText("12345"));
    model.setValue("CB_SMess", 2);
    ParamImage sector{};
    StatusCopy copy;
    encodeSector0(model, sector, copy, kAll);
    // 13475678 in mixed is 14641000 + 35678 = 14676678 (0xDFF2C6).
    EXPECT_EQ(at(sector, 2095, 3), (std::vector<std::uint8_t>{0xDF, 0xF2, 0xC6}));
    // 12345 in mixed is 17715 (0x004533).
    EXPECT_EQ(at(sector, 908, 3), (std::vector<std::uint8_t>{0x00, 0x45, 0x33}));
    EXPECT_EQ(sector[2108], 2);
}

// Bytes no setting covers, from the layout, with the record bytes 24 and group record byte 3.
bool keptByte(int i) {
    const std::vector<std::pair<int, int>> ranges{
        {0, 9}, {18, 18}, {23, 43}, {1695, 1695}, {1703, 1703}, {1711, 1711}, {1752, 1755},
        {1799, 1802}, {1813, 1814}, {1875, 1875}, {2102, 2103}, {2113, 2114}, {2125, 4095}};
    for (auto [lo, hi] : ranges)
        if (i >= lo && i <= hi) return true;
    // Byte 24 of each 26-byte channel record, from 76 to 907.
    if (i >= 76 && i < 908 && (i - 76) % 26 == 24) return true;
    // Byte 3 of each 20-byte group record, from 908 to 1547.
    if (i >= 908 && i < 1548 && (i - 908) % 20 == 3) return true;
    return false;
}

// Fields written only when calibration is asked for.
bool calibrationByte(int i) {
    return (i >= 1756 && i <= 1874) || (i >= 2109 && i <= 2112) || i == 2121;
}

// Random sectors show that the encoder keeps uncovered and calibration bytes as they were, even
// when the model changes calibration settings.
TEST(Sector0Encode, UncoveredBytesAndBitsKeepTheTerminalsValues) {
    for (unsigned seed : {1u, 2u, 3u}) {
        const ParamImage original = randomSector(seed);
        ParamImage sector = original;
        SettingsModel model;
        model.setText("E_txf0", GbkText("4000000"));
        model.setValue("CE_lm3", 77);
        model.setText("EUserLabel", GbkText("OTHER"));
        StatusCopy copy;  // no read in this run
        // Uses kNoCalibration, so E_txf0, CE_lm3 and EUserLabel must not reach the sector.
        encodeSector0(model, sector, copy, kNoCalibration);
        for (int i = 0; i < static_cast<int>(kSectorSize); ++i) {
            if (keptByte(i) || calibrationByte(i)) {
                EXPECT_EQ(sector[static_cast<std::size_t>(i)], original[static_cast<std::size_t>(i)])
                    << "byte " << i;
            }
        }
        // Bits 5-4 of each channel's byte 23 come from the sector.
        for (int n = 0; n < 32; ++n) {
            const std::size_t b23 = static_cast<std::size_t>(76 + 26 * n + 23);
            EXPECT_EQ(sector[b23] & 0x30, original[b23] & 0x30) << "channel " << n + 1;
        }
        // Without a read, the copy bits go out as 0.
        EXPECT_EQ(sector[1710] & 0x7F, 0);
        EXPECT_EQ(sector[2088] & 0xF2, 0);

        // Asked for, the calibration fields are written.
        encodeSector0(model, sector, copy, kAll);
        // 4000000 is 0x3D0900.
        EXPECT_EQ(at(sector, 1815, 3), (std::vector<std::uint8_t>{0x3D, 0x09, 0x00}));
        // CE_lm3 is the fourth two-byte field from 1768: 1768 + 3 × 2 = 1774.
        EXPECT_EQ(at(sector, 1774, 2), (std::vector<std::uint8_t>{0x00, 77}));
        EXPECT_EQ(at(sector, 1845, 6), (std::vector<std::uint8_t>{'O', 'T', 'H', 'E', 'R', 0}));
    }
}

// The copy filled by a decode supplies the bits no setting covers on later writes, whatever the
// target sector holds, and each write updates the copy.
TEST(StatusCopy, CarriesUncoveredBitsFromTheLastReadToTheNextWrite) {
    ParamImage read{};
    read[1710] = 0x7F;  // CB_Info clear, every copy bit set
    read[2088] = 0xF2;
    SettingsModel model;
    StatusCopy copy;
    // The decode stores 0x7F and 0xF2 in the copy.
    decodeSector0(read, model, copy);

    model.setChecked("CB_Info", true);
    model.setValue("CB_Wallpaper", 1);
    ParamImage other{};  // another terminal, say
    encodeSector0(model, other, copy, kAll);
    // The copy's 0x7F plus CB_Info's 0x80.
    EXPECT_EQ(other[1710], 0xFF);
    // The copy's 0xF2 plus CB_Wallpaper's 0x08.
    EXPECT_EQ(other[2088], 0xFA);
    // Slots 4 and 6 of the copy hold bytes 1710 and 2088.
    EXPECT_EQ(copy.bytes[4], 0xFF);  // the copy keeps what was written
    EXPECT_EQ(copy.bytes[6], 0xFA);

    // The next write starts from the kept copy, not from the sector it is given.
    model.setChecked("CB_Info", false);
    ParamImage third;
    third.fill(0);
    encodeSector0(model, third, copy, kAll);
    // CB_Info is unchecked over the copy's 0x7F; the zeros in third play no part.
    EXPECT_EQ(third[1710], 0x7F);
}

// Sector -> settings -> sector is stable once the codes are canonical, and decoding the
// canonical sector gives the same settings as decoding the original.
TEST(Sector0RoundTrip, RandomSectors) {
    // The first encode writes over the original, so uncovered bytes come from it.
    for (unsigned seed = 10; seed < 16; ++seed) {
        const ParamImage original = randomSector(seed);
        SettingsModel first;
        StatusCopy copy;
        decodeSector0(original, first, copy);
        ParamImage canonical = original;
        // canonical is the original with every code replaced by the form its decoded text encodes
        // to.
        encodeSector0(first, canonical, copy, kAll);

        SettingsModel second;
        StatusCopy copy2;
        decodeSector0(canonical, second, copy2);
        ParamImage again = canonical;
        encodeSector0(second, again, copy2, kAll);
        // A second decode and encode must change nothing.
        EXPECT_EQ(again, canonical) << "seed " << seed;

        // The status bytes are all the original's: check boxes and index bits are exact.
        for (int off : StatusCopy::kOffsets)
            EXPECT_EQ(canonical[static_cast<std::size_t>(off)], original[static_cast<std::size_t>(off)]);

        // Visits every layout field with each of its member indexes.
        layout::forEachMember(layout::sector0Fields(), [&](const layout::Field& f, int index) {
            // Clock fields hold the time of write, which is not a setting.
            if (f.isClock()) return;
            const std::string name = f.memberName(index);
            // Codes with no text of their own are not canonical: an individual code beyond the
            // last number shows empty (and goes back as 0), a base-11 digit 10 shows as "*".
            const std::string shown = first.text(name).bytes();
            if (f.code == layout::Code::Individual && shown.empty()) return;
            if (shown.find('*') != std::string::npos) return;
            EXPECT_EQ(first.text(name).bytes(), second.text(name).bytes()) << name;
            EXPECT_EQ(first.value(name), second.value(name)) << name;
        });
    }
}

// Only the six time bytes may change between two writes of the same model.
TEST(Sector0RoundTrip, TwoWritesDifferOnlyInTheTimeOfWrite) {
    ParamImage sector = randomSector(99);
    SettingsModel model;
    StatusCopy copy;
    encodeSector0(model, sector, copy, kAll);
    ParamImage second = sector;
    encodeSector0(model, second, copy, EncodeOptions{.calibration = true, .now = {2025, 12, 31, 23, 59}});
    for (int i = 0; i < static_cast<int>(kSectorSize); ++i) {
        if (i >= 2115 && i <= 2120) continue;
        EXPECT_EQ(second[static_cast<std::size_t>(i)], sector[static_cast<std::size_t>(i)]) << i;
    }
    // 2025 is 0x07E9, followed by 12, 31, 23 and 59.
    EXPECT_EQ(at(second, 2115, 6), (std::vector<std::uint8_t>{0x07, 0xE9, 12, 31, 23, 59}));
}

}  // namespace
}  // namespace tq
