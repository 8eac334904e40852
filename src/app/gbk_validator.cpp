#include "app/gbk_validator.h"

#include "app/qt_text.h"
#include "settings/typing.h"

namespace tq::app {

GbkValidator::GbkValidator(int maxBytes, Typing typing, QObject* parent)
    : QValidator(parent), maxBytes_(maxBytes), typing_(typing) {}

bool GbkValidator::fits(int maxBytes, const QString& text) {
    return maxBytes <= 0 || static_cast<int>(toGbkText(text).size()) <= maxBytes;
}

QValidator::State GbkValidator::validate(QString& input, int&) const {
    for (QChar c : input)
        if (!acceptsKey(typing_, c.unicode())) return Invalid;
    return fits(maxBytes_, input) ? Acceptable : Invalid;
}

}  // namespace tq::app
