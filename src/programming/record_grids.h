#pragma once
// The record sectors (phone book, message boxes, call lists) as the seven grids show them, the
// phone book back into its sectors, and the name look-up that the grids' name columns use.
#include <cstdint>
#include <string>
#include <string_view>

#include "image/param_image.h"
#include "text/gbk_text.h"

namespace tq {

class SettingsModel;

// The sectors that hold the phone book.
inline constexpr int kPhoneBookSectors[] = {1, 2};

// The value of a record number: the decimal number at the start of its text (blanks and a sign
// as atol takes them), compared in full. Mobile numbers have eleven digits, more than a 32-bit
// long holds; cut to one, every such number would find the same name.
class NumberValue {
public:
    NumberValue() = default;  // zero
    static NumberValue of(std::string_view text);

    bool isZero() const { return digits_.empty(); }
    const std::string& digits() const { return digits_; }  // no leading zeros; "-" when negative
    friend bool operator==(const NumberValue&, const NumberValue&) = default;

private:
    std::string digits_;
};

// Tested: zero when one of the first eight characters is not a digit, else the leading number.
NumberValue testedNumberValue(std::string_view text);
// Plain: the leading number, no digit test.
inline NumberValue plainNumberValue(std::string_view text) { return NumberValue::of(text); }

// The name of a number as the window shows it now: kind 0 looks in the phone book (first row
// whose number has this value, name cut to 20 bytes), kind 1 among the standby groups (name
// cut to 16 bytes, or "第n组组呼" for an unnamed group n); value zero or kind 2 and above: empty.
GbkText FindPhoneName(const SettingsModel& model, std::uint8_t kind, const NumberValue& value);

// Fills the grid rows of one record sector (1 to 7) from its bytes.
void showRecordSector(SettingsModel& model, int sector, const ParamImage& bytes);

// Phone-book sector 1 or 2 from the grid rows it holds; bytes that hold no entry are zero.
ParamImage phoneBookSector(const SettingsModel& model, int sector);

}  // namespace tq
