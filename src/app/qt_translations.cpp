/*
 * Switches Qt's own texts between English and Chinese by installing or removing one Qt base
 * translator, loaded on first need and kept for the program's life.
 */
#include "app/qt_translations.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QTranslator>

namespace tq::app {

bool useQtTranslations(Language language) {
    // Static, so it loads once; a failed load is deleted and leaves it null, so a later call tries
    // again.
    static QTranslator* chinese = nullptr;
    if (language == Language::English) {
        if (chinese) QCoreApplication::removeTranslator(chinese);
        return true;
    }
    if (!chinese) {
        auto* loaded = new QTranslator(QCoreApplication::instance());
        if (!loaded->load(QStringLiteral("qtbase_zh_CN"), QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
            delete loaded;
            return false;
        }
        chinese = loaded;
    }
    QCoreApplication::installTranslator(chinese);
    return true;
}

}  // namespace tq::app
