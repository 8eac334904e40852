#pragma once
// Qt's own texts (the file dialog, the context menus of text fields, the buttons Qt makes) in
// the window's language: Qt's Chinese translation from Debian's qt6-translations-l10n in the
// Chinese window, Qt's English in the English one, whatever the desktop's language.
#include "lang/language.h"

namespace tq::app {

// True when Qt speaks the language now (English always can; Chinese needs the translation).
bool useQtTranslations(Language language);

}  // namespace tq::app
