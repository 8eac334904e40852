/*
 * Converts each parameter key between a model setting and its file text, choosing the encoding by
 * kind, and moves the whole key list into and out of an IniDocument. writeParams checks every
 * value with valueFault before writing any, so a refusal leaves the document unchanged. readParams
 * applies values through applyKeyValue and falls back to each key's absent value. A key whose
 * setting the model lacks is skipped in both directions.
 */
#include "paramfile/param_values.h"

#include <utility>

#include "text/control_chars.h"

namespace tq {

std::optional<std::string> keyValue(const SettingsModel& model, const ParamKey& key) {
    // A setting missing under this name and kind gives nullopt. writeParams skips such a key, so
    // it never reaches the file.
    if (!model.find(key.setting, key.kind)) return std::nullopt;
    switch (key.kind) {
        case Kind::Text:
        case Kind::Memo: return model.text(key.setting).bytes();
        case Kind::Grid: return model.cell(key.setting, key.column, key.row).bytes();
        // Stored as 1 or 0. On reading, only the exact text "1" counts as checked, so any other
        // text unchecks the box.
        case Kind::Check: return model.checked(key.setting) ? "1" : "0";
        case Kind::Spin:
        case Kind::List:
        case Kind::Track:
        case Kind::Radio: return std::to_string(model.value(key.setting));
    }
    return std::nullopt;
}

void applyKeyValue(SettingsModel& model, const ParamKey& key, std::string_view value) {
    // Unknown settings are ignored here as in keyValue, so a file key for them changes nothing.
    if (!model.find(key.setting, key.kind)) return;
    switch (key.kind) {
        case Kind::Text:
        case Kind::Memo: model.setText(key.setting, GbkText(std::string(value))); break;
        case Kind::Grid: model.setCell(key.setting, key.column, key.row, GbkText(std::string(value))); break;
        case Kind::Check: model.setChecked(key.setting, value == "1"); break;  // enable rule follows
        case Kind::Spin:
        case Kind::List:  // the model leaves no item chosen for an index outside the list
        case Kind::Track:
        case Kind::Radio: model.setValue(key.setting, leadingInt(value)); break;
    }
}

std::string valueFault(std::string_view value, Kind kind) {
    // Memo values are checked as multi-line text, so their line breaks are allowed. fault.line
    // then numbers the offending line within the value.
    const IniDocument::Fault fault = IniDocument::faultOf(value, kind == Kind::Memo);
    switch (fault.kind) {
        case IniDocument::Fault::None: break;
        case IniDocument::Fault::Control: return controlFault(fault.byte);
        case IniDocument::Fault::KeyLine:
            return "第" + std::to_string(fault.line) + "行含有\"=\", 会被读成另一个参数";
        case IniDocument::Fault::SectionLine:
            return "第" + std::to_string(fault.line) + "行以\"[\"开头, 会被读成另一节";
    }
    return {};
}

bool writeParams(const SettingsModel& model, IniDocument& doc, std::vector<RefusedValue>& refused) {
    std::vector<std::pair<const ParamKey*, std::string>> values;
    for (const ParamKey& key : paramKeys()) {
        auto v = keyValue(model, key);
        if (!v) continue;
        // A refused value still goes into values. That list is used only if every key passes.
        if (std::string why = valueFault(*v, key.kind); !why.empty()) refused.push_back({key.key, std::move(why)});
        values.emplace_back(&key, std::move(*v));
    }
    // Nothing has touched doc yet, so returning here keeps the whole write all-or-nothing.
    if (!refused.empty()) return false;
    // A memo's later lines stand as lines of their own; saving over the file replaces them.
    for (const auto& [key, v] : values) {
        const bool written = key->kind == Kind::Memo ? doc.setLines(kParamSection, key->key, v)
                                                     : doc.setValue(kParamSection, key->key, v);
        if (!written) return false;  // checked above; the document refuses it as well
    }
    return true;
}

std::vector<RefusedValue> unreadableValues(const IniDocument& doc) {
    std::vector<RefusedValue> refused;
    for (const ParamKey& key : paramKeys())
        if (auto v = doc.value(kParamSection, key.key); v && findControl(*v) != std::string::npos)
            refused.push_back({key.key, controlFault((*v)[findControl(*v)])});
    return refused;
}

std::string refusedLines(const std::vector<RefusedValue>& refused) {
    std::string lines;
    for (const RefusedValue& r : refused) {
        if (!lines.empty()) lines += '\n';
        // Lines are joined by line breaks with none at the end: two refusals give "参数A: …", a line
        // break, then "参数B: …".
        lines += "参数" + r.key + ": " + r.why;
    }
    return lines;
}

void readParams(SettingsModel& model, const IniDocument& doc, bool withTestPage) {
    for (const ParamKey& key : paramKeys()) {
        if (key.testPage && !withTestPage) continue;
        auto v = doc.value(kParamSection, key.key);
        if (v && findControl(*v) != std::string::npos) continue;
        // An absent key takes the table's absent value, so loading a file that lacks some keys
        // resets those settings instead of leaving them as they were.
        applyKeyValue(model, key, v ? *v : key.absent);
    }
}

}  // namespace tq
