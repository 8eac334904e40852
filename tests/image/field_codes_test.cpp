/*
 * Checks the conversions between the text a user types and the binary codes held in the parameter
 * image, in both directions: decimal parsing, frequencies, individual and group numbers under two
 * numbering schemes, tone, DCS, colour and 16-bit numbers, fixed-width text, packed BCD and
 * big-endian fields. Most tests pair each input text with its code and the text read back. Cut
 * bits, dropped digits and codes with no text then show up as a read-back that differs from the
 * input.
 */
#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "image/field_codes.h"

namespace tq::codes {
namespace {

// Parsing skips leading spaces, takes an optional sign and stops at the first non-digit, so
// "12ab3" gives 12 and "123*5*6" gives 123. Empty or non-numeric text gives 0, and values past the
// 32-bit range stop at the nearest limit.
TEST(DecimalValue, TakesLeadingDigitsLikeAtol) {
    struct Case { const char* text; std::int32_t value; };
    for (const Case& c : std::vector<Case>{
             {"", 0}, {"abc", 0}, {"4000125", 4000125}, {"12ab3", 12}, {"  42", 42},
             {"-7", -7}, {"+8", 8}, {"123*5*6", 123}, {"0000090", 90},
             {"99999999999", 2147483647}, {"-99999999999", -2147483647 - 1}}) {
        EXPECT_EQ(decimalValue(c.text), c.value) << c.text;
    }
}

// The code is the decimal value cut to 24 bits: 4000125 is 0x3D097D, 16777216 (2^24) wraps to 0
// and 16777217 keeps only 1. Decoding 0 gives "" when the flag is true and "0" when it is false.
TEST(FrequencyCode, BothDirections) {
    struct Case { const char* text; std::uint32_t code; const char* channel; const char* point; };
    for (const Case& c : std::vector<Case>{
             {"4000125", 0x3D097D, "4000125", "4000125"},
             {"300000", 0x0493E0, "300000", "300000"},
             {"", 0, "", "0"},
             {"0", 0, "", "0"},
             {"16777216", 0, "", "0"},          // only the low 24 bits are kept
             {"16777217", 1, "1", "1"}}) {
        EXPECT_EQ(encodeFrequency(c.text), c.code) << c.text;
        EXPECT_EQ(decodeFrequency(c.code, true), c.channel) << c.text;
        EXPECT_EQ(decodeFrequency(c.code, false), c.point) << c.text;
    }
}

// Up to seven digits are stored as their value. An eight-digit text keeps only the form 1X00YYYY:
// 13475678 becomes 10000000 + 3 × 10000 + 5678 = 10035678 (0x9921DE), which reads back as
// 13005678.
TEST(IndividualCode, BothDirections) {
    struct Case { const char* text; std::uint32_t code; const char* readBack; };
    for (const Case& c : std::vector<Case>{
             {"10", 0x00000A, "10"},
             {"1234567", 0x12D687, "1234567"},
             {"10000000", 0x989680, "10000000"},
             {"13475678", 0x9921DE, "13005678"},  // digits 3 and 4 are dropped
             {"14009999", 0x9959CF, "14009999"},
             {"16777215", 0x000001, "1"},
             {"", 0, "0"},
             {"0", 0, "0"}}) {
        EXPECT_EQ(encodeIndividual(c.text), c.code) << c.text;
        EXPECT_EQ(decodeIndividual(c.code), c.readBack) << c.text;
    }
    // Codes above the last 8-digit number have no text.
    EXPECT_EQ(decodeIndividual(10049999), "14009999");
    EXPECT_EQ(decodeIndividual(10050000), "");
    EXPECT_EQ(decodeIndividual(0xFFFFFF), "");
    // Codes from 10000000 up to that limit read back as eight digits.
    EXPECT_EQ(decodeIndividual(10000001), "10000001");
}

// Plain stores the value and pads the read-back to seven digits. Mixed stores the first three of
// seven digits in decimal times 14641 (11^4), plus the last four as base-11 digits, so "0012345"
// is 1 × 14641 + 3074 = 17715 (0x4533). An eight-digit text becomes 14641000 + X × 10000 + YYYY.
// Empty and "0" give code 0, which reads back empty in both schemes.
TEST(GroupCode, BothSchemes) {
    struct Case {
        const char* text;
        std::uint32_t plain;
        const char* plainBack;
        std::uint32_t mixed;
        const char* mixedBack;
    };
    for (const Case& c : std::vector<Case>{
             {"12345", 0x003039, "0012345", 0x004533, "0012345"},
             {"1234567", 0x12D687, "1234567", 0x1B91FD, "1234567"},
             {"9999999", 0x98967F, "9999999", 0xDF61AF, "9999999"},
             {"13475678", 0xCD9F5E, "13475678", 0xDFF2C6, "13005678"},
             {"14009999", 0xD5C68F, "14009999", 0xE02AB7, "14009999"},
             {"16777215", 0xFFFFFF, "16777215", 0xFFFFFF, "16777215"},
             {"", 0, "", 0, ""},
             {"0", 0, "", 0, ""},
             {"0000090", 90, "0000090", 99, "0000090"}}) {
        EXPECT_EQ(encodeGroup(c.text, GroupScheme::Plain), c.plain) << c.text;
        EXPECT_EQ(decodeGroup(c.plain, GroupScheme::Plain), c.plainBack) << c.text;
        EXPECT_EQ(encodeGroup(c.text, GroupScheme::Mixed), c.mixed) << c.text;
        EXPECT_EQ(decodeGroup(c.mixed, GroupScheme::Mixed), c.mixedBack) << c.text;
    }
}

// 14690999 is 14641000 + 49999, the mixed code of 14009999. From 14691000 up to 16777214 no text
// exists in either scheme, while 16777215 is shown as itself.
TEST(GroupCode, CodesWithoutTextAndBase11Digits) {
    for (GroupScheme s : {GroupScheme::Plain, GroupScheme::Mixed}) {
        EXPECT_EQ(decodeGroup(14691000, s), "");
        EXPECT_EQ(decodeGroup(16777214, s), "");
        EXPECT_EQ(decodeGroup(14690999, s).empty(), false);
    }
    EXPECT_EQ(decodeGroup(14690999, GroupScheme::Mixed), "14009999");
    EXPECT_EQ(decodeGroup(14641000, GroupScheme::Mixed), "10000000");
    // A base-11 digit of 10 is shown as "*", so code 10 reads as a last digit of ten.
    EXPECT_EQ(decodeGroup(10, GroupScheme::Mixed), "000000*");
    // 14640999 is 999 × 14641 + 14640, so each of the last four base-11 digits is 10.
    EXPECT_EQ(decodeGroup(14640999, GroupScheme::Mixed), "999****");
    // A "*" ends the number when it is encoded again.
    EXPECT_EQ(encodeGroup("123*5*6", GroupScheme::Mixed), encodeGroup("123", GroupScheme::Mixed));
    EXPECT_EQ(encodeGroup("123*5*6", GroupScheme::Plain), 123u);
    // Index 0 picks Plain; every other index, including -1 for no selection, picks Mixed.
    EXPECT_EQ(schemeOfIndex(0), GroupScheme::Plain);
    EXPECT_EQ(schemeOfIndex(1), GroupScheme::Mixed);
    EXPECT_EQ(schemeOfIndex(2), GroupScheme::Mixed);
    EXPECT_EQ(schemeOfIndex(-1), GroupScheme::Mixed);
}

TEST(GroupCode, EveryMixedTextOfDigitsRoundTrips) {
    // Decoding an encoded 7-digit or "1X00YYYY" number gives the same digits back.
    for (std::uint32_t v = 0; v <= 9999999; v += 7919) {
        std::string text = std::to_string(v);
        // Left-pads with zeros to seven digits, so 7919 becomes "0007919".
        text.insert(0, 7 - text.size(), '0');
        std::uint32_t code = encodeGroup(text, GroupScheme::Mixed);
        // Code 0 reads back empty, so v = 0 expects "".
        EXPECT_EQ(decodeGroup(code, GroupScheme::Mixed), v == 0 ? "" : text) << text;
    }
}

// The text is multiplied by ten, rounded in single precision and cut to 16 bits. Decoding prints
// the code over ten with one decimal, so 150.1 is 1501 (0x05DD) and "67" reads back as "67.0".
// Code 0 reads back empty.
TEST(ToneCode, SinglePrecisionRule) {
    struct Case { const char* text; std::uint16_t code; const char* readBack; };
    for (const Case& c : std::vector<Case>{
             {"150.1", 0x05DD, "150.1"},
             {"67.7", 677, "67.7"},   // 676.99997 rounds to 677 in single precision
             {"67", 670, "67.0"},
             {"67.0", 670, "67.0"},
             {"", 0, ""},
             {"255.0", 2550, "255.0"},
             {"6553.5", 65535, "6553.5"},
             {"6553.6", 0, ""},        // low 16 bits
             {"1e10", 0, ""},          // beyond a 32-bit integer
             {"abc", 0, ""}}) {
        EXPECT_EQ(encodeTone(c.text), c.code) << c.text;
        EXPECT_EQ(decodeTone(c.code), c.readBack) << c.text;
    }
    // 0x029E is 670.
    EXPECT_EQ(decodeTone(0x029E), "67.0");
}

// Runs through every nonzero 16-bit code; 0 is left out because it decodes to empty.
TEST(ToneCode, EveryCodeReadsBackAsItself) {
    int changed = 0;
    for (int v = 1; v <= 0xFFFF; ++v) {
        changed += encodeTone(decodeTone(static_cast<std::uint16_t>(v))) != v;
    }
    EXPECT_EQ(changed, 0);
}

// DCS and 16-bit numbers keep the low 16 bits (65537 gives 1, 65536 gives 0), but DCS code 0 shows
// empty while number 0 shows "0". Colour codes keep only the low nibble: "17" gives 1, 0x7A reads
// as 10 and 0x70 reads empty.
TEST(SmallCodes, DcsColourNumber16) {
    EXPECT_EQ(encodeDcs("754"), 754);
    EXPECT_EQ(decodeDcs(754), "754");
    EXPECT_EQ(encodeDcs(""), 0);
    EXPECT_EQ(decodeDcs(0), "");
    EXPECT_EQ(encodeDcs("65537"), 1);

    EXPECT_EQ(encodeColour("10"), 10);
    EXPECT_EQ(encodeColour("17"), 1);
    EXPECT_EQ(decodeColour(0x7A), "10");
    EXPECT_EQ(decodeColour(0x70), "");

    EXPECT_EQ(encodeNumber16("30"), 30);
    EXPECT_EQ(encodeNumber16("65536"), 0);
    EXPECT_EQ(decodeNumber16(0), "0");
    EXPECT_EQ(decodeNumber16(999), "999");
}

// putText copies up to the field size and zero-fills the rest. getText stops at the first zero
// byte or at the field end, so a full field needs no terminator.
TEST(FixedText, CutPadAndStopAtZero) {
    std::array<std::uint8_t, 16> field{};
    field.fill(0xEE);
    putText(field, "abcde");
    EXPECT_EQ(getText(field), "abcde");
    for (std::size_t i = 5; i < 16; ++i) EXPECT_EQ(field[i], 0) << i;

    // 8 double-byte characters fill the field with no terminator.
    const std::string eight = "\xD3\xC3\xD3\xDA\xB2\xE2\xCA\xD4\xB5\xC4\xD0\xC5\xB5\xC0\xD2\xBB";
    putText(field, eight);
    EXPECT_EQ(getText(field), eight);

    // A 17th byte goes; a cut inside a double-byte character keeps the lead byte.
    std::array<std::uint8_t, 5> small{};
    // Six bytes into five drop the last one, which leaves a lone lead byte at the end rather than
    // removing the split pair.
    putText(small, "ab\xB5\xDA\xD2\xBB");
    EXPECT_EQ(getText(small), "ab\xB5\xDA\xD2");
    std::array<std::uint8_t, 3> tiny{};
    putText(tiny, "a\xB5\xDA");
    // Reading only the first two of the three bytes likewise returns the lead byte on its own.
    EXPECT_EQ(getText(std::span<const std::uint8_t>(tiny).first(2)), "a\xB5");

    const std::array<std::uint8_t, 6> withZero{'a', 'b', 0, 'c', 'd', 0};
    // Bytes after the first zero are ignored.
    EXPECT_EQ(getText(withZero), "ab");
}

// Digits are read high nibble first and stop at the first nibble above 9: 0x3F ends "123" and 0x1A
// ends "1". A leading 0xF gives empty, and zero nibbles count as digits.
TEST(PackedBcd, DigitsUntilTheEndNibble) {
    struct Case { std::vector<std::uint8_t> bytes; const char* digits; };
    for (const Case& c : std::vector<Case>{
             {{0x12, 0x3F, 0x45, 0x67}, "123"},
             {{0x13, 0x80, 0x01, 0x23, 0x45, 0x6F}, "13800123456"},
             {{0xF1, 0x23}, ""},
             {{0x00, 0x00}, "0000"},
             {{0x12, 0x34, 0x56, 0x78, 0x90, 0x12, 0x34, 0x56, 0x78, 0x90}, "12345678901234567890"},
             {{0x1A, 0x23}, "1"}}) {
        EXPECT_EQ(decodeBcd(c.bytes), c.digits);
    }
}

TEST(BigEndian, MostSignificantByteFirst) {
    std::array<std::uint8_t, 3> f{};
    // Only the low bytes that fit the field are written, so 0x12 is dropped from 0x123D097D.
    putBigEndian(f, 0x123D097D);
    EXPECT_EQ(f, (std::array<std::uint8_t, 3>{0x3D, 0x09, 0x7D}));
    EXPECT_EQ(getBigEndian(f), 0x3D097Du);
}

}  // namespace
}  // namespace tq::codes
