#include "programming/setting_input.h"

#include <algorithm>
#include <charconv>

#include "image/field_checks.h"
#include "paramfile/param_values.h"
#include "programming/terminal_view.h"
#include "settings/catalogue.h"

namespace tq {
namespace {

char folded(char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; }

bool sameFolded(std::string_view a, std::string_view b) {
    return a.size() == b.size() &&
           std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) { return folded(x) == folded(y); });
}

std::optional<int> wholeNumber(std::string_view text) {
    int v = 0;
    auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), v);
    if (text.empty() || ec != std::errc() || end != text.data() + text.size()) return std::nullopt;
    return v;
}

InputCheck refused(std::string rule) { return {std::nullopt, std::move(rule)}; }
InputCheck stands(std::string value) { return {std::move(value), {}}; }

std::string_view typingRule(Typing typing) {
    switch (typing) {
        case Typing::Digits: return "digits only";
        case Typing::DigitsAndDot: return "digits and \".\" only";
        case Typing::CalledNumber: return "digits, \"*\" and \"#\" only";
        case Typing::Any: break;
    }
    return {};
}

InputCheck checkText(const SettingDef& def, std::string_view utf8, const GbkText& text) {
    if (def.readOnly) return refused("display only, the program fills it");
    for (char c : utf8)
        if (!acceptsKey(def.typing, static_cast<unsigned char>(c))) return refused(std::string(typingRule(def.typing)));
    if (def.maxBytes > 0 && text.size() > static_cast<std::size_t>(def.maxBytes))
        return refused("at most " + std::to_string(def.maxBytes) + " bytes (a Chinese character takes 2)");
    if (def.kind == Kind::Memo) return stands(text.bytes());
    const ExitVerdict verdict = exitVerdict(def.name, text);
    switch (verdict.outcome) {
        case ExitVerdict::Accepted: return stands(text.bytes());
        case ExitVerdict::Completed: return stands(verdict.replacement->bytes());
        case ExitVerdict::Refused:
        case ExitVerdict::Reset: break;
    }
    // A field reset without a word (the colour code) states its range in its hint.
    return refused(std::string(verdict.message.empty() ? std::string_view(def.hint) : verdict.message));
}

InputCheck checkNumber(const SettingDef& def, std::string_view utf8) {
    const int min = def.kind == Kind::List ? 0 : def.min;
    const int max = def.max;
    const auto v = wholeNumber(utf8);
    if (v && *v >= min && *v <= max) return stands(std::to_string(*v));
    if (def.kind == Kind::Check || def.kind == Kind::Radio) return refused("0 or 1");
    if (def.kind == Kind::List) {
        // An item may also be given by its text, as the list shows it.
        const auto& items = *def.items;
        auto it = std::find(items.begin(), items.end(), utf8);
        if (it != items.end()) return stands(std::to_string(it - items.begin()));
        return refused("an item number from 0 to " + std::to_string(max) + " or an item's text");
    }
    return refused("a whole number from " + std::to_string(min) + " to " + std::to_string(max));
}

}  // namespace

const ParamKey* findParamKey(std::string_view key) {
    for (const ParamKey& k : paramKeys())
        if (sameFolded(k.key, key)) return &k;
    return nullptr;
}

InputCheck checkInput(const ParamKey& key, std::string_view utf8) {
    const auto text = toGbkExact(utf8);
    if (!text) return refused("holds a character that GBK cannot hold");
    // Phone book cells take any text, as the grid does.
    if (key.kind == Kind::Grid) return stands(text->bytes());
    const SettingDef* def = catalogueEntry(key.setting);
    if (!def) return refused("not a setting");
    switch (def->kind) {
        case Kind::Text:
        case Kind::Memo: return checkText(*def, utf8, *text);
        case Kind::Spin:
        case Kind::Track:
        case Kind::List:
        case Kind::Check:
        case Kind::Radio: return checkNumber(*def, utf8);
        case Kind::Grid: break;
    }
    return refused("not a setting");
}

const ParamKey* writtenKey(std::string_view key, std::string& rule) {
    const ParamKey* k = findParamKey(key);
    if (!k) rule = "no such setting";
    else if (!heldByTerminal(*k) || isCalibration(*k)) rule = "not a setting that a write stores in the terminal";
    else return k;
    return nullptr;
}

std::optional<Assignment> writeAssignment(std::string_view key, std::string_view utf8, std::string& rule) {
    const ParamKey* k = writtenKey(key, rule);
    if (!k) return std::nullopt;
    InputCheck check = checkInput(*k, utf8);
    if (!check.value) {
        rule = std::move(check.rule);
        return std::nullopt;
    }
    return Assignment{k, std::move(*check.value)};
}

void assign(SettingsModel& model, const Assignment& assignment) {
    applyKeyValue(model, *assignment.key, assignment.value);
}

}  // namespace tq
