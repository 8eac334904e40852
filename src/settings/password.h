#pragma once
// The production-test password.
#include <string_view>

namespace tq {

// Exactly one of the two accepted words, all upper case or all lower case; no trimming.
bool passwordAccepted(std::string_view typed);

}  // namespace tq
