#pragma once
// A value given for a setting from outside the window (a --set on the command line, a cell of a
// fleet list or of a channel plan), checked as the window's control checks what is typed into
// it and what it holds when the person leaves it.
#include <optional>
#include <string>
#include <string_view>

#include "paramfile/param_keys.h"
#include "text/gbk_text.h"

namespace tq {

class SettingsModel;

// The parameter file's key, matched without regard to case as the file matches keys; nullptr
// when there is none.
const ParamKey* findParamKey(std::string_view key);

struct InputCheck {
    std::optional<std::string> value;  // the key's file value (GBK) when the input stands
    std::string rule;                  // why it does not (the Chinese original), otherwise empty
};

// A UTF-8 value for key: list items by number or by their text, check boxes as 0 or 1, spin
// edits and track bars as whole numbers in their range, texts by their typing filter, length
// and leave-field check. A call password is completed as leaving its field completes it. No
// text but a memo may hold a line break, and none a tab or another control character.
InputCheck checkInput(const ParamKey& key, std::string_view utf8);

// "最多16字节(一个汉字占2字节)": the rule of a text field's length.
std::string bytesRule(int maxBytes);

// One setting's value for a write, as a parameter file would hold it.
struct Assignment {
    const ParamKey* key = nullptr;
    std::string value;  // GBK
};

// The key of a setting that a write stores in the terminal (calibration values are not
// written from outside the test page); nullptr with the reason in rule otherwise.
const ParamKey* writtenKey(std::string_view key, std::string& rule);

// KEY=VALUE for a write: KEY as writtenKey takes it, VALUE as checkInput does. nullopt with
// the reason in rule otherwise.
std::optional<Assignment> writeAssignment(std::string_view key, std::string_view utf8, std::string& rule);

// The assignment into the settings, as loading the file's value would set it.
void assign(SettingsModel& model, const Assignment& assignment);

}  // namespace tq
