#pragma once
// Settings to and from the parameter file's values, one encoding per kind of setting.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "paramfile/ini_document.h"
#include "paramfile/param_keys.h"
#include "settings/settings_model.h"
#include "text/leading_int.h"

namespace tq {

// The value a key is written with (GBK bytes), or nullopt when the model holds no setting of
// that name and kind, in which case the key is neither written nor read.
std::optional<std::string> keyValue(const SettingsModel& model, const ParamKey& key);

// Sets the key's setting from a value read from the file.
void applyKeyValue(SettingsModel& model, const ParamKey& key, std::string_view value);

// A key whose value cannot stand in the file as it is, and why (as the person reads it).
struct RefusedValue {
    std::string key;
    std::string why;
};

// Why a value cannot stand in the file: a control character in a single-line value, or a later
// line of a memo that would read as a key or a section. Empty when it can.
std::string valueFault(std::string_view value, Kind kind);

// Every value is checked first: when any cannot stand in the file, `refused` lists them all
// and the document is left as it was. Otherwise every key of the list goes into the document's
// [TQ350] section, in list order.
[[nodiscard]] bool writeParams(const SettingsModel& model, IniDocument& doc, std::vector<RefusedValue>& refused);

// The keys of the list whose value in the document holds a control character: a file this
// program never writes (a raw line break cannot stand in it, but a tab can).
std::vector<RefusedValue> unreadableValues(const IniDocument& doc);

// One line a refused value: "参数EChName3: 含有换行符".
std::string refusedLines(const std::vector<RefusedValue>& refused);

// The keys of the list from the document, the list's value for an absent key; the test-page
// keys only when withTestPage. A value holding a control character is not taken: its setting
// keeps its value.
void readParams(SettingsModel& model, const IniDocument& doc, bool withTestPage);

}  // namespace tq
