#include "app/gbk_validator.h"

#include "app/qt_text.h"

namespace tq::app {

GbkValidator::GbkValidator(int maxBytes, Typing typing, QObject* parent)
    : QValidator(parent), maxBytes_(maxBytes), typing_(typing) {}

bool GbkValidator::allowedChar(Typing typing, QChar c) {
    const bool digit = c >= u'0' && c <= u'9';
    switch (typing) {
        case Typing::Any: return true;
        case Typing::Digits: return digit;
        case Typing::DigitsAndDot: return digit || c == u'.';
        case Typing::CalledNumber: return digit || c == u'*' || c == u'#';
    }
    return false;
}

bool GbkValidator::fits(int maxBytes, const QString& text) {
    return maxBytes <= 0 || static_cast<int>(toGbkText(text).size()) <= maxBytes;
}

QValidator::State GbkValidator::validate(QString& input, int&) const {
    for (QChar c : input)
        if (!allowedChar(typing_, c)) return Invalid;
    return fits(maxBytes_, input) ? Acceptable : Invalid;
}

}  // namespace tq::app
