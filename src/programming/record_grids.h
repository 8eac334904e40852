#pragma once
// The record sectors (phone book, message boxes, call lists) as the seven grids show them, the
// phone book back into its sectors, and the name look-up that the grids' name columns use.
#include <cstdint>
#include <string_view>

#include "image/param_image.h"
#include "text/gbk_text.h"

namespace tq {

class SettingsModel;

// The number values a record field is looked up by.
// Tested: 0 when one of the first eight characters is not a digit, else the leading number.
std::int32_t testedNumberValue(std::string_view text);
// Plain: the leading number, no digit test.
std::int32_t plainNumberValue(std::string_view text);

// The name of a number as the window shows it now: kind 0 looks in the phone book (first row
// whose number has this value, name cut to 20 bytes), kind 1 among the standby groups (name
// cut to 16 bytes, or "第n组组呼" for an unnamed group n); value 0 or kind 2 and above: empty.
GbkText FindPhoneName(const SettingsModel& model, std::uint8_t kind, std::int32_t value);

// Fills the grid rows of one record sector (1 to 7) from its bytes.
void showRecordSector(SettingsModel& model, int sector, const ParamImage& bytes);

// Phone-book sector 1 or 2 from the grid rows it holds; bytes that hold no entry are zero.
ParamImage phoneBookSector(const SettingsModel& model, int sector);

}  // namespace tq
