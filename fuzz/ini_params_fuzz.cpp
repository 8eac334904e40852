// A parameter file from anywhere: read as a private-profile file, loaded into the settings
// (the test page's keys too), saved over itself as a save keeps the other keys of the file it
// replaces. The saved file must load back to the same settings, but for what the file format
// itself drops: the blanks at the ends of a text and one pair of quotes around it.
#include <cstdint>
#include <optional>
#include <string>

#include "paramfile/ini_document.h"
#include "paramfile/param_keys.h"
#include "paramfile/param_values.h"
#include "settings/settings_model.h"
#include "support/fuzz_input.h"

using namespace tq;

namespace {

bool isBlank(char c) { return c == ' ' || c == '\t' || c == '\v' || c == '\f' || c == '\r' || c == '\n'; }

// A text as "key=text" reads back: the blanks around it dropped, then one pair of enclosing
// double or single quotes, and no more than the reader's longest value.
std::string asReadBack(std::string_view text) {
    while (!text.empty() && isBlank(text.front())) text.remove_prefix(1);
    while (!text.empty() && isBlank(text.back())) text.remove_suffix(1);
    if (text.size() >= 2 && (text.front() == '"' || text.front() == '\'') && text.back() == text.front())
        text = text.substr(1, text.size() - 2);
    return std::string(text.substr(0, IniDocument::kMaxValueBytes));
}

bool isText(Kind kind) { return kind == Kind::Text || kind == Kind::Memo || kind == Kind::Grid; }

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    // Made once: building the model's thousand settings would take most of the time.
    static SettingsModel loaded, reloaded;
    loaded.resetToDefaults();
    reloaded.resetToDefaults();

    IniDocument file(std::string_view(reinterpret_cast<const char*>(data), size));
    readParams(loaded, file, true);
    writeParams(loaded, file);
    const std::string saved = file.bytes();
    readParams(reloaded, IniDocument(saved), true);

    for (const ParamKey& key : paramKeys()) {
        std::optional<std::string> expected = keyValue(loaded, key);
        if (expected && isText(key.kind)) expected = asReadBack(*expected);
        fuzz::require(keyValue(reloaded, key) == expected, "the saved file loads back: " + key.key);
    }
    return 0;
}
