/*
 * Converts plan cell text to and from the terminal's numbers. Frequencies pass through whole Hz:
 * hzOf reads CHIRP's text and chirpMhz writes it. The unitsOfHz, hzOfUnits and mhzOfUnits
 * functions convert to and from the window's 100 Hz units, and frequencyFault tests the raster.
 * Tones and DCS codes map to sub-audio list items through two tables, each built once from
 * subAudioItems() on first use; subAudioOf maps an item back.
 */
#include "programming/plan_values.h"

#include <charconv>
#include <cstdio>
#include <unordered_map>

#include "image/field_codes.h"
#include "settings/catalogue.h"

namespace tq::plan {
namespace {

constexpr std::int64_t kHzPerUnit = 100;  // the window's frequencies count 100 Hz

// The empty text counts as all digits, so callers that must reject it test for empty themselves.
bool allDigits(std::string_view s) { return s.find_first_not_of("0123456789") == std::string_view::npos; }

std::string_view trimmed(std::string_view s) {
    constexpr std::string_view blanks = " \t\r\n\v\f";
    const std::size_t first = s.find_first_not_of(blanks);
    if (first == std::string_view::npos) return {};
    // Example: "  88.5 " gives first 2 and last 5, so the length is 4 and the result is "88.5".
    return s.substr(first, s.find_last_not_of(blanks) - first + 1);
}

// If from_chars finds no digit, v stays 0, so the empty text gives 0. Callers cap the digit count,
// so the value cannot overflow.
std::int64_t number(std::string_view digits) {
    std::int64_t v = 0;
    std::from_chars(digits.data(), digits.data() + digits.size(), v);
    return v;
}

// Four decimals always hold a frequency of the raster.
std::string mhzOf(std::int64_t hz) { return codes::mhzOfUnits(hz / kHzPerUnit); }

// The tone of a tone item of the list, as the list names it: "5--79.7Hz".
std::optional<int> itemTenths(int item) {
    // The tone is the text between "--" and the last two characters. For "5--79.7Hz", from is 3
    // and the substring is "79.7".
    const std::string_view text = subAudioItems()[static_cast<std::size_t>(item)];
    const std::size_t from = text.find("--") + 2;
    return toneTenths(text.substr(from, text.size() - from - 2));
}

// Maps tenths of a hertz to a tone item. If two items carry the same tone, emplace keeps the lower
// item.
const std::unordered_map<int, int>& toneItems() {
    static const auto items = [] {
        std::unordered_map<int, int> m;  // tenths -> item
        for (int i = kFirstTone; i <= kLastTone; ++i)
            if (auto t = itemTenths(i)) m.emplace(*t, i);
        return m;
    }();
    return items;
}

// Each DCS item is keyed by the first three characters of its name, such as "023".
const std::unordered_map<std::string, int>& dcsItems() {
    static const auto items = [] {
        std::unordered_map<std::string, int> m;  // "023" -> item
        const auto& list = subAudioItems();
        for (int i = kFirstDcs; i <= kLastDcs; ++i) m.emplace(list[static_cast<std::size_t>(i)].substr(0, 3), i);
        return m;
    }();
    return items;
}

}  // namespace

// Example: "146.52" splits into "146" and "52". 146 × 1,000,000 gives 146,000,000. The loop then
// adds 5 × 100,000 and 2 × 10,000, giving 146,520,000 Hz.
std::optional<std::int64_t> hzOf(std::string_view text) {
    text = trimmed(text);
    if (text.empty()) return 0;
    std::int64_t scale = 1'000'000;
    if (text.ends_with(" MHz")) {
        // After trimming, the first space is the one before the unit. " MHz" only drops the unit,
        // and parsing goes on as a bare MHz number.
        text = text.substr(0, text.find(' '));
    } else if (text.ends_with(" kHz")) {
        text = text.substr(0, text.find(' '));
        // The kHz form takes whole digits only; "146.5 kHz" is refused. Nine digits at most keeps
        // the product far inside int64.
        if (text.empty() || text.size() > 9 || !allDigits(text)) return std::nullopt;
        return number(text) * 1000;
    }
    const std::size_t dot = text.find('.');
    const std::string_view whole = text.substr(0, dot);
    const std::string_view part = dot == std::string_view::npos ? std::string_view() : text.substr(dot + 1);
    // At most six decimals, so 1 Hz is the finest step. ".5" passes with an empty whole part, read
    // as 0, and so does "146." with an empty fraction.
    if (whole.size() > 5 || part.size() > 6 || !allDigits(whole) || !allDigits(part) || (whole.empty() && part.empty()))
        return std::nullopt;
    std::int64_t hz = number(whole) * scale;
    for (std::size_t i = 0; i < 6; ++i) scale /= 10, hz += (i < part.size() ? part[i] - '0' : 0) * scale;
    return hz;
}

// Example: 146,520,000 gives "146" and "520000", written as "146.520000".
std::string chirpMhz(std::int64_t hz) {
    char text[32];
    std::snprintf(text, sizeof text, "%lld.%06lld", static_cast<long long>(hz / 1'000'000),
                  static_cast<long long>(hz % 1'000'000));
    return text;
}

// Truncates: 400,012,550 Hz gives "4000125".
std::string unitsOfHz(std::int64_t hz) { return std::to_string(hz / kHzPerUnit); }

// Empty text, non-digit text, or text longer than nine digits all give 0, the same as no
// frequency.
std::int64_t hzOfUnits(std::string_view units) {
    return units.empty() || !allDigits(units) || units.size() > 9 ? 0 : number(units) * kHzPerUnit;
}

std::string mhzOfUnits(std::string_view units) {
    if (units.empty()) return {};
    std::int64_t v = 0;
    std::from_chars(units.data(), units.data() + units.size(), v);
    // There is no digit check here: from_chars stops at the first non-digit and leaves 0 when
    // there is none. A negative count is clamped to 0.
    return codes::mhzOfUnits(v < 0 ? 0 : v);
}

// Example: 146,520,000 Hz leaves 7,500 over a multiple of 12,500. below is 146,512,500, so the
// message names that value and 146,525,000 Hz.
std::string frequencyFault(std::int64_t hz) {
    constexpr std::string_view kRule = "信道频率须为30到999.9875 MHz之间12.5 kHz的整数倍";
    if (hz < kLowestHz) return std::string(kRule) + "; 最接近的是" + mhzOf(kLowestHz) + " MHz";
    if (hz > kHighestHz) return std::string(kRule) + "; 最接近的是" + mhzOf(kHighestHz) + " MHz";
    if (hz % kStepHz == 0) return {};
    const std::int64_t below = hz / kStepHz * kStepHz;
    return std::string(kRule) + "; 最接近的是" + mhzOf(below) + "和" + mhzOf(below + kStepHz) + " MHz";
}

// Trailing zeros are trimmed down to one decimal. "88.50" gives 885 and "88.0" gives 880. "88.55"
// keeps two decimals and is refused. "88." has a dot with no fraction and is also refused.
std::optional<int> toneTenths(std::string_view hz) {
    const std::size_t dot = hz.find('.');
    const std::string_view whole = hz.substr(0, dot);
    std::string_view part = dot == std::string_view::npos ? std::string_view() : hz.substr(dot + 1);
    while (part.size() > 1 && part.back() == '0') part.remove_suffix(1);
    if (whole.empty() || whole.size() > 4 || part.size() > 1 || !allDigits(whole) || !allDigits(part) ||
        (dot != std::string_view::npos && part.empty()))
        return std::nullopt;
    return static_cast<int>(number(whole) * 10 + (part.empty() ? 0 : part[0] - '0'));
}

// 885 gives "88" and "5", written as "88.5".
std::string toneText(int tenths) { return std::to_string(tenths / 10) + "." + std::to_string(tenths % 10); }

std::optional<int> toneItem(int tenths) {
    auto it = toneItems().find(tenths);
    if (it == toneItems().end()) return std::nullopt;
    return it->second;
}

// Pads the code to three digits: "23" becomes "023". An inverted code adds kInvertedOffset, so DCS
// items 54 to 136 become 138 to 220.
std::optional<int> dcsItem(std::string_view code, bool inverted) {
    if (code.empty() || code.size() > 3 || !allDigits(code)) return std::nullopt;
    std::string padded(code);
    padded.insert(0, 3 - padded.size(), '0');
    auto it = dcsItems().find(padded);
    if (it == dcsItems().end()) return std::nullopt;
    return it->second + (inverted ? kInvertedOffset : 0);
}

// Item 0 gives None. kAutoSubAudio, and any item that is neither a tone nor a DCS code, stays
// Other.
SubAudio subAudioOf(int item, std::string_view customTone, std::string_view customDcs) {
    SubAudio s;
    if (item == kNoSubAudio) return s;
    s.kind = SubAudio::Other;  // the automatic item, or none chosen
    std::optional<int> tenths;
    if (item >= kFirstTone && item <= kLastTone) tenths = itemTenths(item);
    else if (item == kCustomTone) tenths = toneTenths(customTone);
    // 500 and 3000 tenths mean the tone must lie strictly between 50.0 and 300.0 Hz. A tone
    // outside that range falls through to the DCS test below, fails it, and stays Other.
    if (tenths && *tenths > 500 && *tenths < 3000) {  // the tones CHIRP takes
        s.kind = SubAudio::Tone;
        s.tenths = *tenths;
        return s;
    }
    // Inverted items start at kCustomDcs + 1, which is kFirstDcs + kInvertedOffset.
    // kCustomDcsInverted (221) minus the offset gives kCustomDcs (137).
    const bool inverted = item > kCustomDcs;
    const int plain = inverted ? item - kInvertedOffset : item;
    if (plain >= kFirstDcs && plain <= kLastDcs) {
        s.code = subAudioItems()[static_cast<std::size_t>(plain)].substr(0, 3);
    } else if (plain == kCustomDcs && !customDcs.empty() && customDcs.size() <= 3 &&
               customDcs.find_first_not_of("01234567") == std::string_view::npos) {  // an octal code
        s.code = std::string(3 - customDcs.size(), '0') + std::string(customDcs);
    }
    if (!s.code.empty()) {
        s.kind = SubAudio::Dcs;
        s.inverted = inverted;
    }
    return s;
}

}  // namespace tq::plan
