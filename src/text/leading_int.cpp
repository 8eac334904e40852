/*
 * Reads an optional sign and leading decimal digits into a 32-bit value that saturates instead of
 * overflowing.
 */
#include "text/leading_int.h"

#include <limits>

namespace tq {

std::int32_t leadingInt(std::string_view text) {
    constexpr std::int64_t kMax = std::numeric_limits<std::int32_t>::max();
    constexpr std::int64_t kMin = std::numeric_limits<std::int32_t>::min();
    std::size_t i = 0;
    bool negative = false;
    if (i < text.size() && (text[i] == '+' || text[i] == '-')) negative = text[i++] == '-';
    std::int64_t v = 0;
    for (; i < text.size() && text[i] >= '0' && text[i] <= '9'; ++i)
        if (v <= kMax) v = v * 10 + (text[i] - '0');
    if (negative) v = -v;
    if (v > kMax) return static_cast<std::int32_t>(kMax);
    if (v < kMin) return static_cast<std::int32_t>(kMin);
    return static_cast<std::int32_t>(v);
}

}  // namespace tq
