#pragma once
// The leading-digits rule of C's atol, without locale or undefined overflow.
#include <cstdint>
#include <string_view>

namespace tq {

// Optional sign, then digits up to the first other byte; no digits gives 0. Numbers beyond
// 32 bits saturate, so they still clamp to the nearer end of a range. No blanks are skipped.
std::int32_t leadingInt(std::string_view text);

}  // namespace tq
