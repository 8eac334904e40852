#include "image/field_codes.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <limits>

#include <locale.h>
#include <stdlib.h>

#include "text/leading_int.h"

namespace tq::codes {
namespace {

constexpr std::uint32_t kLow24 = 0xFFFFFF;
constexpr std::int64_t kAllOnes24 = 16777215;
constexpr std::int64_t kGroupNoText = 14691000;  // group codes from here up have no text form
constexpr std::int64_t kMixedLong = 14641000;    // mixed scheme: 8-digit numbers "1X00YYYY"
constexpr std::int64_t kIndividualLong = 10000000;
constexpr std::int64_t kIndividualNoText = 10050000;

bool isSpace(char c) { return c == ' ' || (c >= '\t' && c <= '\r'); }

std::size_t skipSpace(std::string_view text) {
    std::size_t i = 0;
    while (i < text.size() && isSpace(text[i])) ++i;
    return i;
}

std::uint32_t low24(std::int64_t v) { return static_cast<std::uint32_t>(v) & kLow24; }
std::uint16_t low16(std::int64_t v) { return static_cast<std::uint16_t>(v & 0xFFFF); }

// The digits of v zero-filled on the left to at least `width` places.
std::string zeroFilled(std::int64_t v, std::size_t width) {
    std::string s = std::to_string(v);
    if (s.size() < width) s.insert(0, width - s.size(), '0');
    return s;
}

int digit(char c) { return c - '0'; }

// A run of decimal digits (the code's own, never typed) as a number.
std::int64_t digitsValue(std::string_view digits) {
    std::int64_t v = 0;
    std::from_chars(digits.data(), digits.data() + digits.size(), v);
    return v;
}

}  // namespace

std::int32_t decimalValue(std::string_view text) { return leadingInt(text.substr(skipSpace(text))); }

float singleValue(std::string_view text) {
    // atof itself, but in the "C" locale whatever locale the window has set.
    static const locale_t cLocale = newlocale(LC_ALL_MASK, "C", locale_t{});
    std::string copy(text.substr(0, text.find('\0')));
    return static_cast<float>(strtod_l(copy.c_str(), nullptr, cLocale));
}

std::uint32_t encodeFrequency(std::string_view text) { return low24(decimalValue(text)); }

std::string decodeFrequency(std::uint32_t code, bool zeroAsEmpty) {
    code &= kLow24;
    if (code == 0 && zeroAsEmpty) return {};
    return std::to_string(code);
}

std::optional<std::string> unitsOfMhz(std::string_view text) {
    constexpr std::string_view kDigits = "0123456789";
    const std::size_t dot = text.find('.');
    if (dot == std::string_view::npos) return std::nullopt;
    const std::string_view whole = text.substr(0, dot), part = text.substr(dot + 1);
    if (whole.size() > 3 || part.size() > 6 || whole.find_first_not_of(kDigits) != std::string_view::npos ||
        part.find_first_not_of(kDigits) != std::string_view::npos || (whole.empty() && part.empty()))
        return std::nullopt;
    if (part.size() > 4 && part.substr(4).find_first_not_of('0') != std::string_view::npos) return std::nullopt;
    std::string decimals(part.substr(0, std::min<std::size_t>(part.size(), 4)));
    decimals.resize(4, '0');
    return std::to_string(digitsValue(whole) * 10000 + digitsValue(decimals));
}

std::string mhzOfUnits(std::int64_t units) {
    std::string decimals = zeroFilled(units % 10000, 4);
    return std::to_string(units / 10000) + "." + decimals;
}

std::uint32_t encodeIndividual(std::string_view text) {
    std::int64_t v = decimalValue(text);
    std::string d = std::to_string(v);
    if (v < 0 || d.size() != 8) return low24(v);
    if (d[2] != '0' && d[3] != '0' && d[1] > '4') return 1;
    // Digits d2 and d3 are dropped: d0 d1 d4 d5 d6 d7 as one number, moved up by 9900000.
    std::int64_t six = digit(d[0]) * 100000 + digit(d[1]) * 10000 + digitsValue(std::string_view(d).substr(4));
    return low24(six + 9900000);
}

std::string decodeIndividual(std::uint32_t code) {
    std::int64_t a = code & kLow24;
    if (a >= kIndividualNoText) return {};
    if (a <= kIndividualLong) return std::to_string(a);
    std::int64_t r = a - kIndividualLong;
    return "1" + std::to_string(r / 10000) + "00" + zeroFilled(r % 10000, 4);
}

GroupScheme schemeOfIndex(int smessIndex) {
    return smessIndex == 0 ? GroupScheme::Plain : GroupScheme::Mixed;
}

std::uint32_t encodeGroup(std::string_view text, GroupScheme scheme) {
    std::int64_t v = decimalValue(text);
    if (scheme == GroupScheme::Plain) return low24(v);

    // Mixed: the value as (at least) 8 digits; the first eight are s0..s7. A negative value,
    // which cannot be typed, is taken by its digits.
    std::string s = zeroFilled(v < 0 ? -v : v, 8).substr(0, 8);
    if (s == "16777215") return static_cast<std::uint32_t>(kAllOnes24);
    if (s[0] == '1') {
        return low24(kMixedLong + digit(s[1]) * 10000 + digitsValue(std::string_view(s).substr(4)));
    }
    // s1 s2 s3 as a decimal number, then s4..s7 as base-11 digits.
    std::int64_t code = digitsValue(std::string_view(s).substr(1, 3));
    for (std::size_t i = 4; i < 8; ++i) code = code * 11 + digit(s[i]);
    return low24(code);
}

std::string decodeGroup(std::uint32_t code, GroupScheme scheme) {
    std::int64_t a = code & kLow24;
    if (a == kAllOnes24) return "16777215";
    if (a == 0 || a >= kGroupNoText) return {};
    if (scheme == GroupScheme::Plain) return zeroFilled(a, 7);

    if (a >= kMixedLong) {
        std::int64_t r = a - kMixedLong;
        return "1" + std::to_string(r / 10000) + "00" + zeroFilled(r % 10000, 4);
    }
    // Three decimal digits (a / 14641 is below 1000), then four base-11 digits; 10 shows as "*".
    std::string out = zeroFilled(a / 14641, 3);
    std::int64_t r = a % 14641;
    for (std::int64_t place : {1331, 121, 11, 1}) {
        std::int64_t d = r / place;
        r %= place;
        out += d == 10 ? '*' : static_cast<char>('0' + d);
    }
    return out;
}

std::uint16_t encodeTone(std::string_view text) {
    float f = singleValue(text);
    volatile float product = f * 10.0f;  // rounded to single precision before truncating
    float p = product;
    // Out of range of a 32-bit integer the conversion yields 0x80000000, whose low 16 bits are 0.
    if (!(std::fabs(p) < 2147483648.0f)) return 0;
    return low16(static_cast<std::int32_t>(p));
}

std::string decodeTone(std::uint16_t code) {
    if (code == 0) return {};
    return std::to_string(code / 10) + "." + std::to_string(code % 10);
}

std::uint16_t encodeDcs(std::string_view text) { return low16(decimalValue(text)); }

std::string decodeDcs(std::uint16_t code) { return code == 0 ? std::string{} : std::to_string(code); }

std::uint8_t encodeColour(std::string_view text) {
    return static_cast<std::uint8_t>(decimalValue(text) & 0x0F);
}

std::string decodeColour(std::uint8_t bits) {
    bits &= 0x0F;
    return bits == 0 ? std::string{} : std::to_string(bits);
}

std::uint16_t encodeNumber16(std::string_view text) { return low16(decimalValue(text)); }

std::string decodeNumber16(std::uint16_t code) { return std::to_string(code); }

void putText(std::span<std::uint8_t> field, std::string_view bytes) {
    for (std::size_t i = 0; i < field.size(); ++i) {
        field[i] = i < bytes.size() ? static_cast<std::uint8_t>(bytes[i]) : 0;
    }
}

std::string getText(std::span<const std::uint8_t> field) {
    std::string out;
    for (std::uint8_t b : field) {
        if (b == 0) break;
        out += static_cast<char>(b);
    }
    return out;
}

std::string decodeBcd(std::span<const std::uint8_t> field) {
    std::string out;
    for (std::uint8_t b : field) {
        for (int nibble : {b >> 4, b & 0x0F}) {
            if (nibble > 9) return out;
            out += static_cast<char>('0' + nibble);
        }
    }
    return out;
}

std::uint32_t getBigEndian(std::span<const std::uint8_t> field) {
    std::uint32_t v = 0;
    for (std::uint8_t b : field) v = (v << 8) | b;
    return v;
}

void putBigEndian(std::span<std::uint8_t> field, std::uint32_t value) {
    for (std::size_t i = field.size(); i-- > 0;) {
        field[i] = static_cast<std::uint8_t>(value & 0xFF);
        value >>= 8;
    }
}

}  // namespace tq::codes
