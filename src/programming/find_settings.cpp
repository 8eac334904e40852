/*
 * Searches the settings catalogue for a text. The query and each candidate text are lower-cased
 * byte by byte. A setting matches when its caption, the caption's English, its control name or its
 * shown value contains the query. Grids are searched row by row instead, and each matching row
 * becomes its own hit with its non-empty cells joined.
 */
#include "programming/find_settings.h"

#include <algorithm>
#include <cctype>
#include <unordered_map>

#include "image/field_checks.h"
#include "lang/shown_text.h"
#include "settings/settings_model.h"
#include "text/gbk_text.h"

namespace tq {
namespace {

std::string folded(std::string_view text) {
    std::string out(text);
    // The conversion works byte by byte, so multibyte Chinese text is compared as it stands.
    std::transform(out.begin(), out.end(), out.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return out;
}

// Captions and list items in English, looked up once each.
const std::string& english(const std::string& text) {
    // References returned from here stay valid as the map grows, since an unordered_map never
    // moves its elements.
    static std::unordered_map<std::string, std::string> known;
    auto it = known.find(text);
    if (it == known.end()) it = known.emplace(text, englishText(text)).first;
    return it->second;
}

bool holds(std::string_view text, const std::string& query) {
    return !text.empty() && folded(text).find(query) != std::string::npos;
}

std::string shownValue(const SettingsModel& model, const SettingDef& def) {
    switch (def.kind) {
        case Kind::Text:
        case Kind::Memo: return toUtf8(model.text(def.name));
        case Kind::List: {
            const int i = model.value(def.name);
            // An index outside the item list, or a list with no items, shows as empty and so
            // matches nothing.
            return def.items && i >= 0 && i < static_cast<int>(def.items->size()) ? (*def.items)[static_cast<std::size_t>(i)]
                                                                                   : std::string();
        }
        case Kind::Spin:
        case Kind::Track: return std::to_string(model.value(def.name));
        default: return {};  // a check box's 0 or 1 finds nothing worth showing
    }
}

}  // namespace

std::vector<SettingHit> findSettings(const SettingsModel& model, std::string_view query) {
    std::vector<SettingHit> hits;
    const std::string q = folded(query);
    if (q.empty()) return hits;
    for (const SettingDef& def : model.settings()) {
        if (def.page == SettingPage::Frame) continue;
        const bool byCaption = holds(def.caption, q) || holds(english(def.caption), q) || holds(def.name, q);
        if (def.kind != Kind::Grid) {
            std::string value = shownValue(model, def);
            // A frequency is found by its seven digits and by MHz as the window may show it.
            const bool inMhz = isFrequencyField(def.name) && holds(toUtf8(shownFrequency(model.text(def.name), true)), q);
            if (byCaption || inMhz || holds(value, q) || (def.kind == Kind::List && holds(english(value), q)))
                hits.push_back({def.name, def.page, 0, def.caption, std::move(value)});
            continue;
        }
        for (int row = 1; row <= def.rows; ++row) {
            std::string line;
            bool found = false;
            // Columns 1 up to but not including def.columns are read. For example, with columns 4,
            // cells "张伟", "1201001" and "" give the line "张伟 | 1201001".
            for (int column = 1; column < def.columns; ++column) {
                const std::string cell = toUtf8(model.cell(def.name, column, row));
                found = found || holds(cell, q);
                if (!cell.empty()) line += (line.empty() ? "" : " | ") + cell;
            }
            // The hit's value is the whole joined row, even when a single cell matched.
            if (found) hits.push_back({def.name, def.page, row, def.caption, std::move(line)});
        }
    }
    return hits;
}

}  // namespace tq
