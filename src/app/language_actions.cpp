/*
 * Stores the language chosen in CBWindowLanguage and tells the person it applies from the next
 * start. Index 1 is English and any other index is Chinese. When storing fails, an error naming
 * the config path is shown and nothing more happens.
 */
#include "app/language_actions.h"

#include <QComboBox>

#include "app/app_session.h"
#include "userfiles/language_config.h"
#include "userfiles/user_config.h"

namespace tq::app {

void wireLanguageActions(AppSession& s) {
    auto* box = s.window().findChild<QComboBox*>("CBWindowLanguage");
    if (!box) return;
    // activated fires only on the person's choice, not when the program sets the index.
    QObject::connect(box, &QComboBox::activated, box, [&s](int index) {
        const Language chosen = index == 1 ? Language::English : Language::Chinese;
        if (!rememberLanguage(chosen)) {
            s.shell().message(Icon::Error, kErrorCaption, "无法保存语言设置: " + userConfigPath());
            return;
        }
        // The scope lasts to the end of the lambda, so the message below appears in the chosen
        // language.
        const LanguageScope told(chosen);
        s.shell().message(Icon::Information, kInfoCaption, "界面语言已选定, 下次启动时生效");
    });
}

}  // namespace tq::app
