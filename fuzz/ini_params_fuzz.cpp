// Two properties of the parameter file, over the same input:
// - a parameter file from anywhere: read as a private-profile file, loaded into the settings
//   (the test page's keys too), saved over itself as a save keeps the other keys of the file it
//   replaces. The save must be taken, and the saved file must load back to the same settings;
// - any settings (the input read as a script of raw values, as the terminal or a bug might put
//   them into the model, line breaks and control bytes included): a save either refuses, naming
//   a value the file cannot hold and writing nothing, or gives a file that loads back to exactly
//   the same settings.
// "The same" but for what the file format itself drops: the blanks at the ends of a text, one
// pair of quotes around it, and a memo's later lines.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "paramfile/ini_document.h"
#include "paramfile/param_keys.h"
#include "paramfile/param_values.h"
#include "settings/settings_model.h"
#include "support/fuzz_input.h"

using namespace tq;

namespace {

bool isBlank(char c) { return c == ' ' || c == '\t' || c == '\v' || c == '\f' || c == '\r' || c == '\n'; }

// A text as "key=text" reads back: a memo's first line, the blanks around it dropped, then one
// pair of enclosing double or single quotes, and no more than the reader's longest value.
std::string asReadBack(std::string_view text, Kind kind) {
    if (kind == Kind::Memo) text = text.substr(0, text.find_first_of("\r\n"));
    while (!text.empty() && isBlank(text.front())) text.remove_prefix(1);
    while (!text.empty() && isBlank(text.back())) text.remove_suffix(1);
    if (text.size() >= 2 && (text.front() == '"' || text.front() == '\'') && text.back() == text.front())
        text = text.substr(1, text.size() - 2);
    return std::string(text.substr(0, IniDocument::kMaxValueBytes));
}

bool isText(Kind kind) { return kind == Kind::Text || kind == Kind::Memo || kind == Kind::Grid; }

void requireLoadsBack(const SettingsModel& saved, const SettingsModel& reloaded, std::string_view what) {
    for (const ParamKey& key : paramKeys()) {
        std::optional<std::string> expected = keyValue(saved, key);
        if (expected && isText(key.kind)) expected = asReadBack(*expected, key.kind);
        fuzz::require(keyValue(reloaded, key) == expected, std::string(what) + ": " + key.key);
    }
}

// The input as settings: each step picks a key and gives it raw bytes (a text) or a number.
void setFromScript(SettingsModel& model, fuzz::FuzzInput& in) {
    const auto& keys = paramKeys();
    while (!in.empty()) {
        const ParamKey& key = keys[in.below(keys.size())];
        if (!model.find(key.setting, key.kind)) continue;
        if (isText(key.kind)) {
            GbkText text{std::string(in.take(in.byte()))};
            if (key.kind == Kind::Grid) model.setCell(key.setting, key.column, key.row, std::move(text));
            else model.setText(key.setting, std::move(text));
        } else if (key.kind == Kind::Check) {
            model.setChecked(key.setting, in.byte() & 1);
        } else {
            model.setValue(key.setting, static_cast<int>(in.below(65536)) - 32768);
        }
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    // Made once: building the model's thousand settings would take most of the time.
    static SettingsModel loaded, reloaded;
    std::vector<RefusedValue> refused;

    loaded.resetToDefaults();
    reloaded.resetToDefaults();
    IniDocument file(std::string_view(reinterpret_cast<const char*>(data), size));
    readParams(loaded, file, true);
    fuzz::require(writeParams(loaded, file, refused), "what a file loads can be saved");
    readParams(reloaded, IniDocument(file.bytes()), true);
    requireLoadsBack(loaded, reloaded, "the saved file loads back");

    loaded.resetToDefaults();
    reloaded.resetToDefaults();
    fuzz::FuzzInput script(data, size);
    setFromScript(loaded, script);
    IniDocument fresh;
    if (!writeParams(loaded, fresh, refused)) {
        fuzz::require(!refused.empty() && fresh.bytes().empty(), "a refused save names its values and writes nothing");
        for (const RefusedValue& r : refused) {
            const ParamKey* key = nullptr;
            for (const ParamKey& k : paramKeys())
                if (k.key == r.key) key = &k;
            fuzz::require(key && !valueFault(*keyValue(loaded, *key), key->kind).empty(),
                          "a refused value is one the file cannot hold: " + r.key);
        }
        return 0;
    }
    readParams(reloaded, IniDocument(fresh.bytes()), true);
    requireLoadsBack(loaded, reloaded, "any settings load back from their save");
    return 0;
}
