/*
 * Compares two sides setting by setting and renders the differences as text. terminalView decodes
 * each side into a fresh SettingsModel as the terminal would hold it. compareSides walks every
 * parameter key, takes either those views or the raw settings, and keeps the keys whose values
 * differ. differenceLines prints the result under page headers.
 */
#include "programming/settings_diff.h"

#include <algorithm>
#include <memory>
#include <optional>

#include "lang/shown_text.h"
#include "paramfile/param_keys.h"
#include "paramfile/param_values.h"
#include "programming/terminal_view.h"
#include "settings/catalogue.h"
#include "settings/setting_captions.h"
#include "settings/settings_model.h"

namespace tq {
namespace {

// Each side needs a memory or settings. A settings side is written with its calibration fields
// only when its testPage is set.
std::unique_ptr<SettingsModel> terminalView(const ComparedSide& side, const ComparedSide& other) {
    auto view = std::make_unique<SettingsModel>();
    if (side.memory) {
        decodeMemory(*side.memory, *view);
    } else {
        // A settings side is written over the other side's memory, so the bytes the write leaves
        // alone match that side. Two settings sides both start from a zeroed memory.
        const TerminalMemory base = other.memory ? *other.memory : TerminalMemory{};
        decodeMemory(writtenMemory(*side.settings, base, side.testPage), *view);
    }
    return view;
}

// Works byte by byte. Bytes of multibyte UTF-8 characters are 0x80 or above, so they pass
// unchanged. Example: a"b becomes "a\"b", the outer quotes included.
std::string quoted(const std::string& utf8) {
    std::string out = "\"";
    for (char c : utf8) {
        switch (c) {
            case '"': out += "\\\""; break;
            case '\\': out += "\\\\"; break;
            case '\r': out += "\\r"; break;
            case '\n': out += "\\n"; break;
            default: out += c;
        }
    }
    return out + '"';
}

std::string shown(const SettingsModel& model, const ParamKey& key) {
    switch (key.kind) {
        case Kind::Text:
        case Kind::Memo: return quoted(toUtf8(model.text(key.setting)));
        case Kind::Grid: return quoted(toUtf8(model.cell(key.setting, key.column, key.row)));
        case Kind::List: {
            const int index = model.value(key.setting);
            const SettingDef* def = catalogueEntry(key.setting);
            // With no catalogue entry, no items or an index out of range, only the number is
            // shown, e.g. 5 for a list of three items.
            if (!def || !def->items || index < 0 || index >= static_cast<int>(def->items->size()))
                return std::to_string(index);
            return std::to_string(index) + " (" + shownText((*def->items)[static_cast<std::size_t>(index)]) + ")";
        }
        case Kind::Check:
        case Kind::Spin:
        case Kind::Track:
        case Kind::Radio: return std::to_string(model.value(key.setting));
    }
    return {};
}

std::string captionOf(const ParamKey& key) {
    return shownText(key.kind == Kind::Grid ? gridCellCaption(key.setting, key.column, key.row)
                                            : settingCaption(key.setting));
}

SettingPage pageOf(const ParamKey& key) {
    const SettingDef* def = catalogueEntry(key.setting);
    return def ? def->page : SettingPage::Frame;
}

}  // namespace

std::vector<SettingDifference> compareSides(const ComparedSide& before, const ComparedSide& after) {
    const auto viewBefore = terminalView(before, after);
    const auto viewAfter = terminalView(after, before);
    const bool bothSettings = before.settings && after.settings;
    // A memory side always counts as carrying the test page. A settings side counts only when its
    // testPage is set.
    const bool testPage = (before.memory || before.testPage) && (after.memory || after.testPage);

    std::vector<SettingDifference> out;
    for (const ParamKey& key : paramKeys()) {
        const bool held = heldByTerminal(key);
        if ((!held && !bothSettings) || (key.testPage && !testPage)) continue;
        // Keys the terminal does not hold get here only when both sides are settings, so
        // dereferencing before.settings and after.settings is then valid.
        const SettingsModel& a = held ? *viewBefore : *before.settings;
        const SettingsModel& b = held ? *viewAfter : *after.settings;
        if (keyValue(a, key) == keyValue(b, key)) continue;
        out.push_back({key.key, captionOf(key), pageOf(key), shown(a, key), shown(b, key)});
    }
    std::stable_sort(out.begin(), out.end(),
                     [](const SettingDifference& x, const SettingDifference& y) { return x.page < y.page; });
    return out;
}

std::string differenceLines(const std::vector<SettingDifference>& differences) {
    std::string out;
    std::optional<SettingPage> page;
    for (const SettingDifference& d : differences) {
        // The empty optional differs from any page, so the first difference always opens a group.
        // An empty page title opens it without a header line.
        if (d.page != page) {
            page = d.page;
            const std::string_view title = pageTitle(d.page);
            if (!title.empty()) out += "[" + shownText(title) + "]\n";
        }
        out += d.key + ": " + d.caption + ": " + d.before + " -> " + d.after + "\n";
    }
    return out;
}

}  // namespace tq
