#include "paramfile/param_values.h"

namespace tq {

std::optional<std::string> keyValue(const SettingsModel& model, const ParamKey& key) {
    if (!model.find(key.setting, key.kind)) return std::nullopt;
    switch (key.kind) {
        case Kind::Text:
        case Kind::Memo: return model.text(key.setting).bytes();
        case Kind::Grid: return model.cell(key.setting, key.column, key.row).bytes();
        case Kind::Check: return model.checked(key.setting) ? "1" : "0";
        case Kind::Spin:
        case Kind::List:
        case Kind::Track:
        case Kind::Radio: return std::to_string(model.value(key.setting));
    }
    return std::nullopt;
}

void applyKeyValue(SettingsModel& model, const ParamKey& key, std::string_view value) {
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

void writeParams(const SettingsModel& model, IniDocument& doc) {
    // A memo's later lines stand as lines of their own; saving over the file replaces them.
    for (const ParamKey& key : paramKeys())
        if (auto v = keyValue(model, key))
            doc.setValue(kParamSection, key.key, *v,
                         key.kind == Kind::Memo ? IniDocument::Following::Replace : IniDocument::Following::Keep);
}

void readParams(SettingsModel& model, const IniDocument& doc, bool withTestPage) {
    for (const ParamKey& key : paramKeys()) {
        if (key.testPage && !withTestPage) continue;
        auto v = doc.value(kParamSection, key.key);
        applyKeyValue(model, key, v ? *v : key.absent);
    }
}

}  // namespace tq
