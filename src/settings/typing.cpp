#include "settings/typing.h"

#include <string>

#include "text/gbk_text.h"

namespace tq {
namespace {

// The characters of a UTF-8 text; a byte that starts no character stands for itself.
std::u32string characters(std::string_view utf8) {
    std::u32string out;
    for (std::size_t i = 0; i < utf8.size();) {
        const auto lead = static_cast<unsigned char>(utf8[i]);
        const std::size_t length = lead < 0xC0 ? 1 : lead < 0xE0 ? 2 : lead < 0xF0 ? 3 : 4;
        char32_t c = length == 1 ? lead : lead & (0x7F >> length);
        for (std::size_t k = 1; k < length && i + k < utf8.size(); ++k)
            c = (c << 6) | (static_cast<unsigned char>(utf8[i + k]) & 0x3F);
        out.push_back(c);
        i += length;
    }
    return out;
}

}  // namespace

bool acceptsKey(Typing typing, char32_t key) {
    if (key == U'\b') return true;
    // A field holds one line: no line break, tab or other control character, whatever the
    // filter. (C1 controls have no GBK form, so they never reach a field either.)
    if (key < 0x20 || key == 0x7F || key == 0x2028 || key == 0x2029) return false;
    const bool digit = key >= U'0' && key <= U'9';
    switch (typing) {
        case Typing::Any: return true;
        case Typing::Digits: return digit;
        case Typing::DigitsAndDot:
        case Typing::Frequency: return digit || key == U'.';
        case Typing::CalledNumber: return digit || key == U'*' || key == U'#';
    }
    return false;
}

int byteLimit(Typing typing, int maxBytes, std::string_view text) {
    constexpr int kMhzExtra = 3;  // "999.999999" beside "9999999"
    if (maxBytes > 0 && typing == Typing::Frequency && text.find('.') != std::string_view::npos)
        return maxBytes + kMhzExtra;
    return maxBytes;
}

bool acceptsEdit(const SettingDef& def, std::string_view before, std::string_view after) {
    // What the edit put in lies between the longest common start and the longest common end.
    const std::u32string was = characters(before), now = characters(after);
    std::size_t head = 0;
    while (head < was.size() && head < now.size() && was[head] == now[head]) ++head;
    std::size_t tail = 0;
    while (tail < was.size() - head && tail < now.size() - head &&
           was[was.size() - 1 - tail] == now[now.size() - 1 - tail])
        ++tail;
    for (std::size_t i = head; i < now.size() - tail; ++i)
        if (!acceptsKey(def.typing, now[i])) return false;
    const int limit = byteLimit(def.typing, def.maxBytes, after);
    if (limit <= 0) return true;
    const std::size_t bytes = toGbk(after).size();
    return bytes <= static_cast<std::size_t>(limit) || bytes <= toGbk(before).size();
}

}  // namespace tq
