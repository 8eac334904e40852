#pragma once
// The language the program shows its texts in. Chinese is the default and stays so unless the
// person asks for English (--lang, TQ350_LANG, or the window's remembered choice); the system
// locale never changes it, because scripts and technicians rely on the Chinese texts.
#include <optional>
#include <string_view>

namespace tq {

enum class Language { Chinese, English };

// The language of this run; Chinese until set.
Language language();
void setLanguage(Language language);

// "zh" or "en" (as --lang and TQ350_LANG take them, case-insensitive); nullopt for anything else.
std::optional<Language> languageNamed(std::string_view code);
std::string_view languageCode(Language language);

// Sets the language while it lives, then puts back the one before.
class LanguageScope {
public:
    explicit LanguageScope(Language language) : before_(tq::language()) { setLanguage(language); }
    ~LanguageScope() { setLanguage(before_); }
    LanguageScope(const LanguageScope&) = delete;
    LanguageScope& operator=(const LanguageScope&) = delete;

private:
    Language before_;
};

}  // namespace tq
