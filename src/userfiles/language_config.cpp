/*
 * Keeps the window language as its code under [window] language; a missing key gives nullopt
 * without a lookup, and a present code is resolved through languageNamed.
 */
#include "userfiles/language_config.h"

#include "userfiles/user_config.h"

namespace tq {
namespace {

constexpr std::string_view kSection = "window";
constexpr std::string_view kKey = "language";

}  // namespace

std::optional<Language> rememberedLanguage() {
    const auto code = readUserConfig().value(kSection, kKey);
    return code ? languageNamed(*code) : std::nullopt;
}

bool rememberLanguage(Language language) { return setUserConfigValue(kSection, kKey, languageCode(language)); }

}  // namespace tq
