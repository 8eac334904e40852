#include "lang/language.h"

#include <algorithm>
#include <cctype>
#include <string>

namespace tq {
namespace {

// One thread runs the window and every command, so a plain variable serves.
Language current = Language::Chinese;

}  // namespace

Language language() { return current; }

void setLanguage(Language language) { current = language; }

std::optional<Language> languageNamed(std::string_view code) {
    std::string lower(code);
    std::transform(lower.begin(), lower.end(), lower.begin(), [](unsigned char c) { return std::tolower(c); });
    if (lower == "zh") return Language::Chinese;
    if (lower == "en") return Language::English;
    return std::nullopt;
}

std::string_view languageCode(Language language) { return language == Language::English ? "en" : "zh"; }

}  // namespace tq
