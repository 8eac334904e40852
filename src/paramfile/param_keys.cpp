/*
 * Builds, once, the list of parameter-file keys from two compact row tables. A row with range None
 * is a single key; each run of consecutive rows sharing a numbered range expands into one key per
 * index and row. expand walks a table run by run, and paramKeys calls it on the main rows and then
 * the test rows, so the test-page keys come last and carry testPage. Each key takes its kind and
 * absent value from its row, and phone book rows point at the one grid setting with a column and a
 * row.
 */
#include "paramfile/param_keys.h"

#include <span>

#include "settings/catalogue.h"

namespace tq {
namespace {

// Keys of one numbered family are written index by index, all members of an index together
// (Efreq1, ERfreq1, ... EHGrp1, Efreq2, ...): consecutive rows with the same range form one run.
enum class Range { None, PhoneBook, Channel, Point, QuickText };

// One table line: a single key when range is None, otherwise a family prefix expanded for every
// index of its range.
struct Row {
    Range range;
    const char* name;  // key, or family prefix
    Kind kind;
    // The value loading uses when the key is missing from the file; it is copied into
    // ParamKey::absent.
    const char* absent;
    int column = 0;   // phone book column
    int onlyAt = -1;  // a single key written once, after the members of this index
};

constexpr Kind T = Kind::Text, S = Kind::Spin, C = Kind::Check, L = Kind::List, B = Kind::Track,
               M = Kind::Memo, G = Kind::Grid;
constexpr Range N = Range::None;

// Main keys in file order. A run's place in this table is where its whole expansion lands, so the
// 300 phone book keys sit between E_alarm and E_CTCSS.
const Row kMainRows[] = {
    {N, "CBComm", L, "1"}, {N, "Euser_id", T, "10"}, {N, "E_username", T, ""},
    {N, "IndStart", T, ""}, {N, "IndEnd", T, ""}, {N, "GrpStart", T, ""}, {N, "GrpEnd", T, ""},
    {N, "E_start", T, ""}, {N, "CB_PTTSound", C, "1"}, {N, "PABX_Call", C, "1"}, {N, "Dead", C, "0"},
    {N, "PSTN_L", S, "255"},
    {N, "CBGrpRing", L, "0"}, {N, "CB_KeyLock", L, "0"}, {N, "CB_Language", L, "0"},
    {N, "CB_GPS", L, "0"}, {N, "CB_AutoMess", L, "0"}, {N, "CB_SideKey", L, "0"},
    {N, "CB_LeftKey", L, "18"}, {N, "CB_RightKey", L, "19"}, {N, "CB_DownKey", L, "17"},
    {N, "CB_Wallpaper", L, "0"}, {N, "CB_Seperate", L, "0"}, {N, "CB_SMess", L, "0"},
    {N, "TA", S, "60"}, {N, "TC", S, "60"}, {N, "CE_TxTime", S, "120"}, {N, "CE_Talktime", S, "0"},
    {N, "CE_HangTime", S, "15"}, {N, "ND", S, "2"}, {N, "NE", S, "16"}, {N, "NR", S, "8"},
    {N, "NPON", S, "2"}, {N, "NPOFF", S, "2"}, {N, "NWKP", S, "2"}, {N, "E_alarm", T, ""},
    {Range::PhoneBook, "Name", G, "", 1}, {Range::PhoneBook, "Tele", G, "", 2},
    {Range::PhoneBook, "Memo", G, "", 3},
    {N, "E_CTCSS", T, ""}, {N, "E_DCS", T, ""},
    {Range::Channel, "Efreq", T, ""}, {Range::Channel, "ERfreq", T, ""},
    {Range::Channel, "EChName", T, ""}, {Range::Channel, "CB_CH", L, "0"},
    {Range::Channel, "CB_valid", L, "0"}, {Range::Channel, "E_CC", T, ""},
    {Range::Channel, "CB_A", C, "0"}, {Range::Channel, "CB_vox", C, "0"},
    {Range::Channel, "CB_DAT", C, "0"}, {Range::Channel, "CB_ENC", C, "0"},
    {Range::Channel, "CB_tran", C, "0"}, {Range::Channel, "CB_scan", C, "0"},
    {Range::Channel, "CB_show", C, "0"}, {Range::Channel, "CB_OVCM", C, "0"},
    {Range::Channel, "EGroup", T, ""}, {Range::Channel, "EGrpName", T, ""},
    {Range::Channel, "EHGrp", T, ""},
    {N, "E_dyna", T, ""},
    // Menu switches.
    {N, "CB_PhoneBook", C, "1"}, {N, "CB_Mess", C, "1"}, {N, "CB_CallRec", C, "1"},
    {N, "CB_Backlight", C, "1"}, {N, "CB_Power", C, "1"}, {N, "CB_CHSelect", C, "1"},
    {N, "CB_ModiFreq", C, "1"}, {N, "CB_GroupS", C, "1"}, {N, "CB_GroupParaS", C, "1"},
    {N, "CB_SQ", C, "1"}, {N, "CBStartPSele", C, "1"}, {N, "CBModiS", C, "1"},
    {N, "CBPassModi", C, "1"}, {N, "CBKeyTone", C, "1"}, {N, "CB_Ring", C, "1"},
    {N, "CB_RingType", C, "1"}, {N, "CB_Ringback", C, "1"}, {N, "CBRingBS", C, "1"},
    {N, "CBSRingS", C, "1"}, {N, "CBGrpRingS", C, "1"}, {N, "CBLcdBright", C, "1"},
    {N, "CB_Scan", C, "1"}, {N, "CB_KeyLockS", C, "1"}, {N, "CB_VibrateS", C, "1"},
    {N, "CB_LanguageS", C, "1"}, {N, "CB_GPSS", C, "1"}, {N, "CB_AutoMessS", C, "1"},
    {N, "CB_Info", C, "1"}, {N, "CB_SideKeyS", C, "1"}, {N, "CB_LeftKeyS", C, "1"},
    {N, "CB_RightKeyS", C, "1"}, {N, "CB_DownKeyS", C, "1"}, {N, "CB_WallpaperS", C, "1"},
    // Menu values and texts.
    {N, "CB_RINGT", L, "0"}, {N, "TB_RING", B, "15"}, {N, "CB_Vibrate", L, "0"},
    {N, "TB_RINGBACK", B, "2"}, {N, "CB_BSelect", L, "0"}, {N, "TB_SQ", B, "2"},
    {N, "TB_KEY", B, "3"}, {N, "CB_PSelect", L, "0"}, {N, "CBSRing", L, "0"},
    {N, "CBStartPwd", L, "0"}, {N, "EStartPwd", T, "58204716"},
    {N, "EPassW", T, "MSPGASAWPMpdhnjhstgb198549640835"}, {N, "CBRingBT", L, "0"},
    {N, "TB_LCD", B, "3"}, {N, "EKeyLockTime", T, "30"}, {N, "MShortMess", M, ""},
    {N, "ECalledID", T, ""}, {N, "MAutoAMess", M, ""},
    {Range::QuickText, "EKText", T, ""},
};

// Test-page keys. The Point run covers indexes 0 to 4, and its four rows with onlyAt 0 are written
// once, without an index, right after E_rec0 and before E_txf1.
const Row kTestRows[] = {
    {Range::Point, "E_txf", T, ""}, {Range::Point, "E_rxf", T, ""}, {Range::Point, "CE_lm", S, "0"},
    {Range::Point, "CE_bl", S, "0"}, {Range::Point, "CE_dp", S, "0"}, {Range::Point, "CE_ap", S, "0"},
    {Range::Point, "CE_hp", S, "0"}, {Range::Point, "CE_lp", S, "0"}, {Range::Point, "E_rec", T, "0"},
    {Range::Point, "CE_WAVE", S, "1000", 0, 0}, {Range::Point, "CE_SineWaveStep", S, "100", 0, 0},
    {Range::Point, "EAdjStart", T, "10", 0, 0}, {Range::Point, "EAdjEnd", T, "5000", 0, 0},
    {N, "Ebf", S, "0"}, {N, "CE_mic", S, "0"}, {N, "CE_DELAY", S, "0"},
    {N, "EUserLabel", T, "1530400001"}, {N, "EBatt1", T, "490"}, {N, "EBatt4", T, "577"},
    {N, "Etxfreq0", T, "4000125"}, {N, "Erxfreq0", T, "4000125"}, {N, "Estep", T, "2000"},
};

// Returns the first and last index of a range, both inclusive. None gives the single index 0.
std::pair<int, int> indexes(Range range) {
    switch (range) {
        case Range::None: return {0, 0};
        case Range::PhoneBook: return {1, 100};
        case Range::Channel: return {1, 32};
        case Range::Point: return {0, 4};
        case Range::QuickText: return {0, 9};
    }
    // Reached only for a value outside the enumerators; such a run then expands at index 0 alone.
    return {0, 0};
}

void expand(std::span<const Row> rows, bool testPage, std::vector<ParamKey>& out) {
    auto add = [&](const Row& r, std::string key, int index) {
        ParamKey k;
        // Every phone book cell belongs to one grid setting, so setting and key differ only for
        // Grid rows; the key alone names the cell.
        k.setting = r.kind == Kind::Grid ? kPhoneBookGrid : key;
        k.key = std::move(key);
        k.kind = r.kind;
        if (r.kind == Kind::Grid) {
            k.column = r.column;
            // The grid row is the index itself, so Name1 is row 1 of column 1, because the
            // PhoneBook range starts at 1.
            k.row = index;
        }
        k.absent = r.absent;
        k.testPage = testPage;
        out.push_back(std::move(k));
    };
    for (std::size_t i = 0; i < rows.size();) {
        if (rows[i].range == Range::None) {
            add(rows[i], rows[i].name, 0);
            ++i;
            continue;
        }
        std::size_t end = i;
        while (end < rows.size() && rows[end].range == rows[i].range) ++end;
        auto [first, last] = indexes(rows[i].range);
        // Index-major order: for Channel, index 1 gives Efreq1 through EHGrp1 (17 keys), then
        // index 2 begins, and so on 32 times, for 544 keys.
        for (int n = first; n <= last; ++n)
            for (std::size_t r = i; r < end; ++r) {
                if (rows[r].onlyAt < 0) add(rows[r], memberName(rows[r].name, n), n);
                else if (rows[r].onlyAt == n) add(rows[r], rows[r].name, n);
            }
        i = end;
    }
}

}  // namespace

const std::vector<ParamKey>& paramKeys() {
    // Built on the first call. C++ runs the static's initialisation once even with concurrent
    // callers, and every later call returns the same vector.
    static const std::vector<ParamKey> keys = [] {
        std::vector<ParamKey> out;
        // 1002 is the exact total: 90 single main keys, 300 phone book, 544 channel and 10
        // quick-text keys, then 58 test keys (9 single, 45 point members, 4 once-only).
        out.reserve(1002);
        expand(kMainRows, false, out);
        expand(kTestRows, true, out);
        return out;
    }();
    return keys;
}

}  // namespace tq
