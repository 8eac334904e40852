/*
 * Builds the sector 0 layout table once, using small row builders. They fill a Field for a
 * whole-field value, a masked bit, an inverted check box, a coded number or a text, and mark rows
 * as families or calibration fields. Family rows carry a first index, a member count, a stride and
 * optionally a loop group; forEachMember uses the group to visit adjacent rows member by member. A
 * function-local static holds the table, which is returned by reference.
 */
#include "image/sector0_layout.h"

#include "settings/catalogue.h"

namespace tq::layout {
namespace {

// Row builders, so that the table below reads like the layout itself.
Field value(std::string_view name, int offset, int width = 1) {
    // Whole-field integer, read and written big-endian when wider than one byte; the mask stays 0.
    return Field{.name = name, .code = Code::Value, .offset = offset, .width = width};
}
// A check box bit, a list index in a bit field, or the index bit of a two-item list.
Field bits(std::string_view name, int offset, std::uint8_t mask) {
    // The width stays at its default of 1, so the mask applies to that single byte.
    return Field{.name = name, .code = Code::Value, .offset = offset, .mask = mask};
}
// Stored 1 means unchecked; both decoding and encoding flip 0 and nonzero.
Field invertedBit(std::string_view name, int offset, std::uint8_t mask) {
    Field f = bits(name, offset, mask);
    f.inverted = true;
    return f;
}
// The width is given explicitly and the mask stays 0, so the whole field holds the code.
Field coded(std::string_view name, Code code, int offset, int width) {
    return Field{.name = name, .code = code, .offset = offset, .width = width};
}
Field text(std::string_view name, int offset, int width) {
    return coded(name, Code::Text, offset, width);
}
// Turns a row into members first to first + count - 1 at offset + stride * (i - first); a nonzero
// group makes adjacent rows with the same group interleave.
Field family(Field f, int first, int count, int stride, int group = 0) {
    f.first = first;
    f.count = count;
    f.stride = stride;
    f.group = group;
    return f;
}
Field calibration(Field f) {
    f.calibration = true;
    return f;
}

// Channel records start at byte 76 and take 26 bytes each, group records start at 908 with 20
// bytes each, and hidden groups start at 1548 with 3 bytes each.
constexpr int kChannels = 76, kChannelSize = 26;
constexpr int kGroups = 908, kGroupSize = 20;
constexpr int kHiddenGroups = 1548;
// Loop group numbers: rows sharing one are filled channel by channel, or point by point.
constexpr int kChannelLoop = 1, kPointLoop = 2;

// 32 channels numbered 1 to 32; channel 2's Efreq lies at 76 + 26 = 102 and its EChName at 82 + 26
// = 108.
Field channel(Field f) { return family(f, 1, 32, kChannelSize, kChannelLoop); }
// Five test-page points numbered 0 to 4 lie back to back (stride equals width) and are always
// calibration rows; E_txf point 2 sits at 1815 + 3 * 2 = 1821.
Field point(Field f) { return calibration(family(f, 0, 5, f.width, kPointLoop)); }

std::vector<Field> buildTable() {
    // Order matters, because decoding fills the settings in table order; CB_SMess therefore sits
    // before the first Group row. The channel rows and the three group rows after them share loop
    // group 1, so channel 1's fields, group and hidden group all come before channel 2's. Several
    // rows share one byte, such as 2087, or channel byte 23 with CB_valid under 0xC0 and E_CC
    // under 0x0F; each row keeps to its own mask. The five clock rows at the end have empty names
    // and are only written.
    return {
        coded("Euser_id", Code::Individual, 20, 3),
        text("E_username", 44, 16),
        coded("IndStart", Code::Individual, 2089, 3),
        coded("IndEnd", Code::Individual, 2092, 3),
        text("E_start", 60, 16),

        // Feature byte A, first part.
        invertedBit("CB_PTTSound", 2087, 0x04),
        invertedBit("PABX_Call", 2087, 0x40),
        bits("Dead", 2087, 0x20),

        value("PSTN_L", 1704),
        value("CB_SideKey", 1876),
        value("CB_LeftKey", 2122),
        value("CB_RightKey", 2123),
        value("CB_DownKey", 2124),
        value("CB_Seperate", 2101),
        value("CB_SMess", 2108),  // the numbering scheme: before any group number
        coded("GrpStart", Code::Group, 2095, 3),
        coded("GrpEnd", Code::Group, 2098, 3),

        value("TA", 1701),
        value("TC", 1702),
        value("CE_TxTime", 1697),
        value("CE_Talktime", 1698, 2),
        value("CE_HangTime", 1700),
        value("ND", 1693),
        value("NE", 1694),
        value("NR", 1696),
        value("NPON", 1691),
        value("NPOFF", 1692),
        value("NWKP", 2107),

        text("E_alarm", 1712, 40),
        coded("E_CTCSS", Code::Tone, 1687, 2),
        coded("E_DCS", Code::Dcs, 1689, 2),

        // Channel records (26 bytes) with their standby and hidden group, one n at a time.
        channel(coded("Efreq", Code::Frequency, kChannels + 0, 3)),
        channel(coded("ERfreq", Code::Frequency, kChannels + 3, 3)),
        channel(text("EChName", kChannels + 6, 16)),
        channel(value("CB_CH", kChannels + 22)),
        channel(bits("CB_valid", kChannels + 23, 0xC0)),
        channel(Field{.name = "E_CC", .code = Code::Colour, .offset = kChannels + 23, .mask = 0x0F}),
        channel(bits("CB_A", kChannels + 25, 0x01)),
        channel(bits("CB_vox", kChannels + 25, 0x02)),
        channel(bits("CB_DAT", kChannels + 25, 0x04)),
        channel(bits("CB_ENC", kChannels + 25, 0x08)),
        channel(bits("CB_tran", kChannels + 25, 0x10)),
        channel(bits("CB_scan", kChannels + 25, 0x20)),
        channel(bits("CB_show", kChannels + 25, 0x40)),
        channel(bits("CB_OVCM", kChannels + 25, 0x80)),
        family(coded("EGroup", Code::Group, kGroups + 0, 3), 1, 32, kGroupSize, kChannelLoop),
        family(text("EGrpName", kGroups + 4, 16), 1, 32, kGroupSize, kChannelLoop),
        family(coded("EHGrp", Code::Group, kHiddenGroups, 3), 1, 32, 3, kChannelLoop),

        coded("E_dyna", Code::Group, 1644, 3),

        // Menu permission bytes; bits 6-0 of 1710 are not covered (status byte copy).
        bits("CB_PhoneBook", 1706, 0x80),
        bits("CB_Mess", 1706, 0x40),
        bits("CB_CallRec", 1706, 0x20),
        bits("CB_Backlight", 1706, 0x10),
        bits("CB_Power", 1706, 0x08),
        bits("CB_CHSelect", 1706, 0x04),
        bits("CB_ModiFreq", 1706, 0x02),
        bits("CB_GroupS", 1706, 0x01),
        bits("CB_GroupParaS", 1707, 0x80),
        bits("CB_SQ", 1707, 0x40),
        bits("CBStartPSele", 1707, 0x20),
        bits("CBModiS", 1707, 0x10),
        bits("CBPassModi", 1707, 0x08),
        bits("CBKeyTone", 1707, 0x04),
        bits("CB_Ring", 1707, 0x02),
        bits("CB_RingType", 1707, 0x01),
        bits("CB_Ringback", 1708, 0x80),
        bits("CBRingBS", 1708, 0x40),
        bits("CBSRingS", 1708, 0x20),
        bits("CBGrpRingS", 1708, 0x10),
        bits("CBLcdBright", 1708, 0x08),
        bits("CB_Scan", 1708, 0x04),
        bits("CB_KeyLockS", 1708, 0x02),
        bits("CB_VibrateS", 1708, 0x01),
        bits("CB_GPSS", 1709, 0x80),
        bits("CB_AutoMessS", 1709, 0x40),
        bits("CB_SideKeyS", 1709, 0x20),
        bits("CB_LeftKeyS", 1709, 0x10),
        bits("CB_RightKeyS", 1709, 0x08),
        bits("CB_DownKeyS", 1709, 0x04),
        bits("CB_WallpaperS", 1709, 0x02),
        bits("CB_LanguageS", 1709, 0x01),
        bits("CB_Info", 1710, 0x80),

        // The values behind the menu switches; feature byte B bits 7-4 and 1 are not covered.
        value("CB_BSelect", 14),
        value("CB_PSelect", 17),
        value("TB_SQ", 15),
        bits("CBStartPwd", 2088, 0x01),
        bits("CB_SSelect", 2088, 0x04),
        text("EStartPwd", 1679, 8),
        text("EPassW", 1647, 32),
        value("TB_KEY", 16),
        value("TB_RING", 11),
        value("CB_RINGT", 10),
        value("TB_RINGBACK", 13),
        value("CBRingBT", 1705),
        value("CBSRing", 19),
        bits("CBGrpRing", 2087, 0x10),
        value("TB_LCD", 2106),
        bits("CB_KeyLock", 2087, 0x01),
        coded("EKeyLockTime", Code::Number16, 2104, 2),
        value("CB_Vibrate", 12),
        bits("CB_GPS", 2087, 0x02),
        bits("CB_AutoMess", 2087, 0x80),
        bits("CB_Wallpaper", 2088, 0x08),
        bits("CB_Language", 2087, 0x08),

        family(text("EKText", 1877, 16), 0, 10, 16),
        text("MAutoAMess", 2037, 50),
        calibration(text("EUserLabel", 1845, 10)),
        calibration(coded("EBatt1", Code::Number16, 2109, 2)),
        calibration(coded("EBatt4", Code::Number16, 2111, 2)),

        // The five frequency points of the test page, one point at a time.
        point(coded("E_txf", Code::FrequencyPoint, 1815, 3)),
        point(coded("E_rxf", Code::FrequencyPoint, 1830, 3)),
        point(value("CE_lm", 1768, 2)),
        point(value("CE_bl", 1788, 2)),
        point(value("CE_dp", 1758, 2)),
        point(value("CE_ap", 1803, 2)),
        point(value("CE_hp", 1865, 2)),
        point(value("CE_lp", 1855, 2)),
        point(coded("E_rec", Code::Number16, 1778, 2)),

        calibration(value("Ebf", 1756, 2)),
        calibration(value("CE_mic", 1798)),
        calibration(value("CE_DELAY", 2121)),

        coded("", Code::Year, 2115, 2),
        coded("", Code::Month, 2117, 1),
        coded("", Code::Day, 2118, 1),
        coded("", Code::Hour, 2119, 1),
        coded("", Code::Minute, 2120, 1),
    };
}

}  // namespace

std::string Field::memberName(int index) const {
    // A family member's name comes from tq::memberName with the prefix and index; single rows keep
    // the name itself.
    return isFamily() ? tq::memberName(name, index) : std::string(name);
}

const std::vector<Field>& sector0Fields() {
    // Built on the first call; every later call returns the same vector.
    static const std::vector<Field> table = buildTable();
    return table;
}

}  // namespace tq::layout
