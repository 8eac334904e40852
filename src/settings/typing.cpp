#include "settings/typing.h"

namespace tq {

bool acceptsKey(Typing typing, char32_t key) {
    if (key == U'\b') return true;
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
