#pragma once
// What may be typed into a text field: a limit counted in GBK bytes (a Chinese character is
// two) and the field's typing filter, which lets no line break or other control character in,
// typed or pasted. Text set by the program is not held to either; the person's edits are judged
// against the text the field held before them, so a text the program put in over the limit can
// still be shortened, but not lengthened.
#include <QString>
#include <QValidator>

#include "settings/setting_def.h"

class QLineEdit;

namespace tq::app {

class GbkValidator : public QValidator {
    Q_OBJECT
public:
    GbkValidator(int maxBytes, Typing typing, QLineEdit* edit);
    State validate(QString& input, int& pos) const override;

    // The program is about to show this text in the field: it is taken as it stands.
    void expect(const QString& text) { before_ = text; }

    static bool fits(int maxBytes, const QString& text);  // within the GBK byte limit

private:
    int maxBytes_;
    Typing typing_;
    QString before_;  // the field's text before the edit being judged
};

}  // namespace tq::app
