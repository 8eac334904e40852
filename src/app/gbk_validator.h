#pragma once
// What may be typed into a text field: a limit counted in GBK bytes (a Chinese character is
// two) and the field's typing filter. Text set by the program is not held to either.
#include <QValidator>

#include "settings/setting_def.h"

namespace tq::app {

class GbkValidator : public QValidator {
    Q_OBJECT
public:
    GbkValidator(int maxBytes, Typing typing, QObject* parent);
    State validate(QString& input, int& pos) const override;

    static bool fits(int maxBytes, const QString& text);  // within the GBK byte limit

private:
    int maxBytes_;
    Typing typing_;
};

}  // namespace tq::app
