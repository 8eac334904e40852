#pragma once
// The small fixed-width codes that settings are stored in, as pure functions.
//
// Texts here are the bytes of a control's text (GBK; numbers are plain ASCII digits). Encoders
// never fail: a value wider than its code keeps only its low bits, and a code with no text form
// decodes to the empty text.
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>

namespace tq::codes {

// The decimal value of a text as the C library's atol takes it: leading white space, an optional
// sign, then the leading digits; no digits give 0. Saturates at the range of a 32-bit long, which
// is what the terminal's own tools always worked with.
std::int32_t decimalValue(std::string_view text);

// The single-precision value of a text by atof rules (read as a double, then rounded to float).
float singleValue(std::string_view text);

// Frequency in units of 100 Hz, 24 bits. Channel frequencies show 0 as the empty text, the
// frequency points of the test page as "0".
std::uint32_t encodeFrequency(std::string_view text);
std::string decodeFrequency(std::uint32_t code, bool zeroAsEmpty);

// A frequency typed in MHz ("430.125", "430.", "30.0000"): at most three whole digits, a dot,
// at most six decimals; its units of 100 Hz ("4301250"). nullopt for any other text, and for one
// whose fifth or sixth decimal is not 0 (it lies between two units).
std::optional<std::string> unitsOfMhz(std::string_view text);
// Units of 100 Hz in MHz with four decimals: 4301250 -> "430.1250".
std::string mhzOfUnits(std::int64_t units);

// Individual (user) number, 24 bits.
std::uint32_t encodeIndividual(std::string_view text);
std::string decodeIndividual(std::uint32_t code);

// Group number, 24 bits, in one of the two numbering schemes.
enum class GroupScheme { Plain, Mixed };
// CB_SMess item 0 selects the plain scheme; every other index (also -1, none) the mixed one.
GroupScheme schemeOfIndex(int smessIndex);
std::uint32_t encodeGroup(std::string_view text, GroupScheme scheme);
std::string decodeGroup(std::uint32_t code, GroupScheme scheme);

// Custom sub-audio tone in tenths of a hertz, 16 bits.
std::uint16_t encodeTone(std::string_view text);
std::string decodeTone(std::uint16_t code);

// Custom DCS code, the typed decimal number, 16 bits.
std::uint16_t encodeDcs(std::string_view text);
std::string decodeDcs(std::uint16_t code);

// Colour code, 4 bits (the caller places it in the low half of the channel byte).
std::uint8_t encodeColour(std::string_view text);
std::string decodeColour(std::uint8_t bits);

// A plain 16-bit number held as text; 0 shows as "0".
std::uint16_t encodeNumber16(std::string_view text);
std::string decodeNumber16(std::uint16_t code);

// Fixed text field: the bytes of the text cut at the field's width (also inside a double-byte
// character), zero-padded; no terminator when the text fills the field. Decoding stops at the
// first zero byte.
void putText(std::span<std::uint8_t> field, std::string_view bytes);
std::string getText(std::span<const std::uint8_t> field);

// Packed BCD number, two digits a byte, high nibble first. A nibble of 0xF ends the number; so
// does any other nibble that is not a decimal digit, which the terminal never writes.
std::string decodeBcd(std::span<const std::uint8_t> field);

// Unsigned big-endian numbers of 1 to 4 bytes.
std::uint32_t getBigEndian(std::span<const std::uint8_t> field);
void putBigEndian(std::span<std::uint8_t> field, std::uint32_t value);

}  // namespace tq::codes
