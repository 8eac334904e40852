#pragma once
// Comma-separated values as RFC 4180 has them: a field with a comma, a double quote, CR or LF
// is quoted, its quotes doubled; lines end with CR LF.
#include <string>
#include <string_view>
#include <vector>

namespace tq {

std::string csvField(std::string_view field);
std::string csvLine(const std::vector<std::string>& fields);  // with its CR LF

}  // namespace tq
