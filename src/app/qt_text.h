#pragma once
// Conversions between the core's texts and QString. The core speaks UTF-8 for the system's own
// messages and GBK for settings; only this layer meets QString.
#include <QString>

#include <string>
#include <string_view>

#include "lang/shown_text.h"
#include "text/gbk_text.h"

namespace tq::app {

inline QString qs(std::string_view utf8) {
    return QString::fromUtf8(utf8.data(), static_cast<qsizetype>(utf8.size()));
}
inline QString fromGbk(const GbkText& text) { return qs(toUtf8(text)); }
inline GbkText toGbkText(const QString& text) { return toGbk(text.toStdString()); }
inline std::string utf8(const QString& text) { return text.toStdString(); }
// One of the program's own texts as the person reads it: Chinese, or English on request.
// Settings' values, terminal texts and paths never pass through here.
inline QString ui(std::string_view text) { return qs(shownText(text)); }

}  // namespace tq::app
