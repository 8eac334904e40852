#include "settings/typing.h"

namespace tq {

bool acceptsKey(Typing typing, char32_t key) {
    if (key == U'\b') return true;
    // A field holds one line: no line break, tab or other control character, whatever the
    // filter. (C1 controls have no GBK form, so they never reach a field either.)
    if (key < 0x20 || key == 0x7F || key == 0x2028 || key == 0x2029) return false;
    const bool digit = key >= U'0' && key <= U'9';
    switch (typing) {
        case Typing::Any: return true;
        case Typing::Digits: return digit;
        case Typing::DigitsAndDot: return digit || key == U'.';
        case Typing::CalledNumber: return digit || key == U'*' || key == U'#';
    }
    return false;
}

}  // namespace tq
