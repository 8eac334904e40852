/*
 * Finds, names and escapes control bytes so that a refused one-line text can be explained and
 * shown on one line.
 */
#include "text/control_chars.h"

#include <cstdio>

namespace tq {

std::size_t findControl(std::string_view text, std::string_view allowed) {
    for (std::size_t i = 0; i < text.size(); ++i)
        if (isControlByte(text[i]) && allowed.find(text[i]) == std::string_view::npos) return i;
    return std::string_view::npos;
}

std::string controlFault(char c) {
    switch (c) {
        case '\n': return "含有换行符";
        case '\r': return "含有回车符";
        case '\t': return "含有制表符";
        default: break;
    }
    char text[40];
    std::snprintf(text, sizeof text, "含有控制字符0x%02X", static_cast<unsigned char>(c));
    return text;
}

std::string shownValue(std::string_view utf8, std::size_t maxBytes) {
    std::string out;
    std::size_t i = 0;
    // The limit is checked before each byte, so the output can pass maxBytes by one escape (up to
    // four bytes, as "\x1B") plus the rest of a character finished below.
    for (; i < utf8.size() && out.size() < maxBytes; ++i) {
        const char c = utf8[i];
        if (c == '\n') out += "\\n";
        else if (c == '\r') out += "\\r";
        else if (c == '\t') out += "\\t";
        else if (isControlByte(c)) {
            char hex[8];
            std::snprintf(hex, sizeof hex, "\\x%02X", static_cast<unsigned char>(c));
            out += hex;
        } else {
            out += c;
        }
    }
    // Finish the character the cut stopped in.
    while (i < utf8.size() && (static_cast<unsigned char>(utf8[i]) & 0xC0) == 0x80) out += utf8[i++];
    // The "..." is added only when bytes were left out, so a text that fits whole gets none.
    if (i < utf8.size()) out += "...";
    return out;
}

}  // namespace tq
