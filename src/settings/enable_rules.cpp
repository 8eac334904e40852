/*
 * Holds the fixed pairing of 26 switches with the controls they enable. Each companion list is a
 * namespace-scope constexpr array viewed through a span, so the spans in the rule table and those
 * returned to callers stay valid for the whole program. companionsOf looks the switch up by exact
 * name and returns its companion list. It gives an empty span for any other name.
 */
#include "settings/enable_rules.h"

#include <array>

namespace tq {
namespace {

template <std::size_t N>
using Names = std::array<std::string_view, N>;

// Lists with one companion each; a switch may reuse a list only by pointing at the same array.
constexpr Names<1> kBSelect{"CB_BSelect"}, kPSelect{"CB_PSelect"}, kSQ{"TB_SQ"},
    kStartPwd{"CBStartPwd"}, kEStartPwd{"EStartPwd"}, kPassW{"EPassW"}, kKey{"TB_KEY"},
    kRing{"TB_RING"}, kRingBack{"TB_RINGBACK"}, kRingT{"CB_RINGT"}, kRingBT{"CBRingBT"},
    kSRing{"CBSRing"}, kGrpRing{"CBGrpRing"}, kLcd{"TB_LCD"}, kSSelect{"CB_SSelect"},
    kVibrate{"CB_Vibrate"}, kLanguage{"CB_Language"}, kGps{"CB_GPS"}, kAutoMess{"CB_AutoMess"},
    kSideKey{"CB_SideKey"}, kLeftKey{"CB_LeftKey"}, kRightKey{"CB_RightKey"},
    kDownKey{"CB_DownKey"}, kWallpaper{"CB_Wallpaper"}, kDyna{"E_dyna"};
// The key-lock switch is the only one with two companions: its choice box and its time field.
constexpr Names<2> kKeyLock{"CB_KeyLock", "EKeyLockTime"};

// Each rule is switch name then companions. A name that appears twice would only ever match its
// first entry in companionsOf.
constexpr std::array<EnableRule, 26> kRules{{
    {"CB_Backlight", kBSelect},   {"CB_Power", kPSelect},      {"CB_SQ", kSQ},
    {"CBStartPSele", kStartPwd},  {"CBModiS", kEStartPwd},     {"CBPassModi", kPassW},
    {"CBKeyTone", kKey},          {"CB_Ring", kRing},          {"CB_Ringback", kRingBack},
    {"CB_RingType", kRingT},      {"CBRingBS", kRingBT},       {"CBSRingS", kSRing},
    {"CBGrpRingS", kGrpRing},     {"CBLcdBright", kLcd},       {"CB_Scan", kSSelect},
    {"CB_KeyLockS", kKeyLock},    {"CB_VibrateS", kVibrate},   {"CB_LanguageS", kLanguage},
    {"CB_GPSS", kGps},            {"CB_AutoMessS", kAutoMess}, {"CB_SideKeyS", kSideKey},
    {"CB_LeftKeyS", kLeftKey},    {"CB_RightKeyS", kRightKey}, {"CB_DownKeyS", kDownKey},
    {"CB_WallpaperS", kWallpaper}, {"CB_dyna", kDyna},
}};

}  // namespace

std::span<const EnableRule> enableRules() { return kRules; }

// A linear scan by exact, case-sensitive name over the 26 rules; the first match wins.
std::span<const std::string_view> companionsOf(std::string_view switchName) {
    for (const EnableRule& rule : kRules)
        if (rule.switchName == switchName) return rule.companions;
    return {};
}

}  // namespace tq
