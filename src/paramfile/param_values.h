#pragma once
// Settings to and from the parameter file's values, one encoding per kind of setting.
#include <optional>
#include <string>
#include <string_view>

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

// Every key of the list into the document's [TQ350] section, in list order.
void writeParams(const SettingsModel& model, IniDocument& doc);

// The keys of the list from the document, the list's value for an absent key; the test-page
// keys only when withTestPage.
void readParams(SettingsModel& model, const IniDocument& doc, bool withTestPage);

}  // namespace tq
