/*
 * Checks a UTF-8 value for a parameter key as the window would take it and turns it into the GBK
 * value the parameter file holds. checkInput converts to GBK and refuses control characters, then
 * goes by kind: phone-book cells by their column's typing and byte limit, texts through checkText,
 * numeric kinds through checkNumber. writtenKey and writeAssignment put the key look-up in front,
 * and assign sets the model from the result as loading a file would.
 */
#include "programming/setting_input.h"

#include <algorithm>
#include <charconv>

#include "image/field_checks.h"
#include "paramfile/param_values.h"
#include "programming/terminal_view.h"
#include "settings/catalogue.h"
#include "settings/grid_columns.h"
#include "settings/typing.h"
#include "text/control_chars.h"

namespace tq {
namespace {

// Only A to Z fold; every other byte, GBK bytes included, compares as it stands.
char folded(char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; }

bool sameFolded(std::string_view a, std::string_view b) {
    return a.size() == b.size() &&
           std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) { return folded(x) == folded(y); });
}

// The whole text must be the number: "12" gives 12, while "", " 12", "12a", "+12" and values past
// int range give nullopt; a leading minus is taken.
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
        case Typing::Digits: return "只能输入数字";
        case Typing::DigitsAndDot:
        case Typing::Frequency: return "只能输入数字和\".\"";
        case Typing::CalledNumber: return "只能输入数字、\"*\"和\"#\"";
        case Typing::Any: break;
    }
    return {};
}

InputCheck checkText(const SettingDef& def, std::string_view utf8, const GbkText& text) {
    if (def.readOnly) return refused("只用于显示, 由程序填写");
    // The typing filter is tried on each UTF-8 byte; a memo also lets CR and LF through.
    for (char c : utf8)
        if (!acceptsKey(def.typing, static_cast<unsigned char>(c)) && !(def.kind == Kind::Memo && (c == '\r' || c == '\n')))
            return refused(std::string(typingRule(def.typing)));
    // The length is counted in GBK bytes; a limit of 0 or below means no length check.
    if (const int limit = byteLimit(def.typing, def.maxBytes, utf8); limit > 0 && text.size() > static_cast<std::size_t>(limit))
        return refused(bytesRule(limit));
    // A memo skips the leave-field check.
    if (def.kind == Kind::Memo) return stands(text.bytes());
    const ExitVerdict verdict = exitVerdict(def.name, text);
    switch (verdict.outcome) {
        case ExitVerdict::Accepted: return stands(text.bytes());
        // Completed stores the completed text, not what was given.
        case ExitVerdict::Completed: return stands(verdict.replacement->bytes());
        case ExitVerdict::Refused:
        case ExitVerdict::Reset: break;
    }
    // A field reset without a word (the colour code) states its range in its hint.
    return refused(std::string(verdict.message.empty() ? std::string_view(def.hint) : verdict.message));
}

InputCheck checkNumber(const SettingDef& def, std::string_view utf8) {
    // A list's index starts at 0, whatever def.min holds.
    const int min = def.kind == Kind::List ? 0 : def.min;
    const int max = def.max;
    const auto v = wholeNumber(utf8);
    // The number is written back from its value, so "010" stands as "10".
    if (v && *v >= min && *v <= max) return stands(std::to_string(*v));
    // A check box or radio button out of range gets the 0-or-1 rule, not the range rule.
    if (def.kind == Kind::Check || def.kind == Kind::Radio) return refused("须为0或1");
    if (def.kind == Kind::List) {
        // An item may also be given by its text, as the list shows it.
        const auto& items = *def.items;
        // Matched against the input exactly; the item's position is what is stored.
        auto it = std::find(items.begin(), items.end(), utf8);
        if (it != items.end()) return stands(std::to_string(it - items.begin()));
        return refused("须为0到" + std::to_string(max) + "的序号或列表中的文字");
    }
    return refused("须为" + std::to_string(min) + "到" + std::to_string(max) + "的整数");
}

}  // namespace

std::string bytesRule(int maxBytes) { return "最多" + std::to_string(maxBytes) + "字节(一个汉字占2字节)"; }

const ParamKey* findParamKey(std::string_view key) {
    for (const ParamKey& k : paramKeys())
        if (sameFolded(k.key, key)) return &k;
    return nullptr;
}

InputCheck checkInput(const ParamKey& key, std::string_view utf8) {
    // Fails when any character has no GBK form.
    const auto text = toGbkExact(utf8);
    if (!text) return refused("含有GBK编码不能表示的字符");
    // A value is one value: only a memo's lines are parted by line breaks.
    const bool lines = key.kind == Kind::Memo;
    // Only a memo allows CR and LF; any other control character refuses the value.
    if (const std::size_t at = findControl(utf8, lines ? "\r\n" : ""); at != std::string_view::npos)
        return refused(controlFault(utf8[at]));
    // Phone book cells take what their column takes in typing: the number only what a dialled
    // number holds, the name and the remark any other text, as the grid does.
    if (key.kind == Kind::Grid) {
        // A grid column with no rule takes any text that passed the checks above.
        if (const GridColumnRule* rule = gridColumnRule(key.setting, key.column)) {
            for (char c : utf8)
                if (!acceptsKey(rule->typing, static_cast<unsigned char>(c)))
                    return refused(std::string(typingRule(rule->typing)));
            if (text->size() > static_cast<std::size_t>(rule->maxBytes)) return refused(bytesRule(rule->maxBytes));
        }
        return stands(text->bytes());
    }
    const SettingDef* def = catalogueEntry(key.setting);
    // A non-grid key must name a catalogue setting.
    if (!def) return refused("不是参数");
    switch (def->kind) {
        case Kind::Text:
        case Kind::Memo: return checkText(*def, utf8, *text);
        case Kind::Spin:
        case Kind::Track:
        case Kind::List:
        case Kind::Check:
        case Kind::Radio: return checkNumber(*def, utf8);
        // A grid setting reached through a non-grid key is refused.
        case Kind::Grid: break;
    }
    return refused("不是参数");
}

const ParamKey* writtenKey(std::string_view key, std::string& rule) {
    const ParamKey* k = findParamKey(key);
    // A key that exists but is not stored in the terminal, or is a calibration value, is refused.
    if (!k) rule = "没有这个参数";
    else if (!heldByTerminal(*k) || isCalibration(*k)) rule = "不是写入终端的参数";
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
    // The key points into the table that paramKeys returns.
    return Assignment{k, std::move(*check.value)};
}

void assign(SettingsModel& model, const Assignment& assignment) {
    applyKeyValue(model, *assignment.key, assignment.value);
}

}  // namespace tq
