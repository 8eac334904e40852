/*
 * Judges each typed or pasted edit of a line edit by the characters it inserted and by the GBK
 * length of the result. before_ follows the field's textChanged, so it holds the last accepted or
 * program-set text.
 */
#include "app/gbk_validator.h"

#include <QLineEdit>

#include "app/qt_text.h"
#include "settings/typing.h"

namespace tq::app {
namespace {

int gbkBytes(const QString& text) { return static_cast<int>(toGbkText(text).size()); }

// The part of `after` that an edit of `before` put in: what lies between the longest common
// start and the longest common end.
QStringView inserted(const QString& before, const QString& after) {
    // For example, "abc" to "aXbc" gives a head of 1 and a tail of 2, so "X" is inserted. A pure
    // deletion gives an empty view.
    qsizetype head = 0;
    while (head < before.size() && head < after.size() && before[head] == after[head]) ++head;
    qsizetype tail = 0;
    // The tail is bounded by what the head left, so head and tail never overlap.
    while (tail < before.size() - head && tail < after.size() - head &&
           before[before.size() - 1 - tail] == after[after.size() - 1 - tail])
        ++tail;
    return QStringView(after).mid(head, after.size() - head - tail);
}

}  // namespace

GbkValidator::GbkValidator(int maxBytes, Typing typing, QLineEdit* edit)
    : QValidator(edit), maxBytes_(maxBytes), typing_(typing), before_(edit->text()) {
    connect(edit, &QLineEdit::textChanged, this, [this](const QString& text) { before_ = text; });
}

bool GbkValidator::fits(int maxBytes, const QString& text) {
    // A limit of zero or less means no limit.
    return maxBytes <= 0 || gbkBytes(text) <= maxBytes;
}

QValidator::State GbkValidator::validate(QString& input, int&) const {
    // Only the inserted characters face the typing filter; characters already there are never
    // rechecked.
    for (QChar c : inserted(before_, input))
        if (!acceptsKey(typing_, c.unicode())) return Invalid;
    // The limit comes from byteLimit on the whole new text. Going over it is refused only when the
    // edit adds bytes, so shortening an over-long text still works.
    if (!fits(byteLimit(typing_, maxBytes_, utf8(input)), input) && gbkBytes(input) > gbkBytes(before_)) return Invalid;
    // No Intermediate state is ever returned: an edit is either taken or refused.
    return Acceptable;
}

}  // namespace tq::app
