#pragma once
// The string literals of C++ sources, as the compiler sees them: escapes resolved, adjacent
// literals joined, comments skipped, each with the function whose call holds it.
#include <string>
#include <string_view>
#include <vector>

namespace tq::testing {

struct SourceLiteral {
    std::string text;    // UTF-8, escapes resolved
    std::string callee;  // the function called in the innermost parentheses around it, or ""
    int line = 0;
};

std::vector<SourceLiteral> stringLiterals(std::string_view source);

}  // namespace tq::testing
