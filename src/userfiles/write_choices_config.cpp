/*
 * Stores the two write choices as 0 or 1 flags in the [write] section, and reads them back over a
 * default-constructed WriteChoices.
 */
#include "userfiles/write_choices_config.h"

#include "userfiles/user_config.h"

namespace tq {
namespace {

constexpr std::string_view kSection = "write";

bool flag(const IniDocument& config, std::string_view key, bool otherwise) {
    const auto value = config.value(kSection, key);
    if (value == "1") return true;
    if (value == "0") return false;
    // A missing key, or any value other than exactly 1 or 0 (such as yes or true), keeps the
    // default.
    return otherwise;
}

}  // namespace

WriteChoices rememberedWriteChoices() {
    const IniDocument config = readUserConfig();
    const WriteChoices defaults;
    return {flag(config, "preview", defaults.preview), flag(config, "verify", defaults.verify)};
}

bool rememberWriteChoices(const WriteChoices& choices) {
    // Both flags go to the file in a single write.
    return setUserConfigValues(kSection, {{"preview", choices.preview ? "1" : "0"}, {"verify", choices.verify ? "1" : "0"}});
}

}  // namespace tq
