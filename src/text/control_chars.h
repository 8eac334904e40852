#pragma once
// Control characters in a text that must stay one line. A line break in a name would start a
// line of its own in the parameter file (and there read as a key or a section); a tab or an
// escape shows as garbage on the terminal.
#include <cstddef>
#include <string>
#include <string_view>

namespace tq {

// Below 0x20, or 0x7F. No byte of a multi-byte GBK or UTF-8 character is one, so the test
// holds for texts in either encoding.
constexpr bool isControlByte(char c) {
    const auto b = static_cast<unsigned char>(c);
    return b < 0x20 || b == 0x7F;
}

// The first control byte of text that `allowed` does not list; npos when there is none.
std::size_t findControl(std::string_view text, std::string_view allowed = {});

// Why a text holding the control byte c is refused, as the person reads it: "含有换行符",
// "含有回车符", "含有制表符" or "含有控制字符0x1B".
std::string controlFault(char c);

// The text with every control byte written out ("\n", "\r", "\t", "\x1B") and cut after
// maxBytes (at a whole UTF-8 character, "..." added), so a refused value shows on one line.
std::string shownValue(std::string_view utf8, std::size_t maxBytes = 60);

}  // namespace tq
