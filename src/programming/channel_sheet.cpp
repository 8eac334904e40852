/*
 * Builds an HTML page of the channel table: an escaped title, a header row of the column captions
 * in the run's language, then one row per channel built from channelPlanRow's cells. Each cell is
 * turned into display text according to its column's kind before escaping.
 */
#include "programming/channel_sheet.h"

#include <array>
#include <string_view>

#include "lang/shown_text.h"
#include "programming/channel_plan.h"
#include "programming/plan_cells.h"
#include "settings/settings_model.h"

namespace tq {
namespace {

// Plain cells show as written, Item cells go through shownText, and Flag cells become a check mark
// or nothing.
enum class Cell { Plain, Item, Flag };

struct SheetColumn {
    std::string_view caption;
    Cell cell;
};

// In the order of the plan's columns (kChannelPlanHeader), whose cells the sheet shows.
constexpr std::array<SheetColumn, 16> kSheetColumns{{
    {"信道", Cell::Plain},         {"信道名称", Cell::Plain},   {"发射频率(MHz)", Cell::Plain},
    {"接收频率(MHz)", Cell::Plain}, {"亚音频选择", Cell::Item},  {"自定义亚音频/DCS", Cell::Plain},
    {"色码", Cell::Plain},         {"工作模式", Cell::Item},    {"模拟", Cell::Flag},
    {"声控", Cell::Flag},          {"数传", Cell::Flag},        {"加密", Cell::Flag},
    {"转信", Cell::Flag},          {"扫描", Cell::Flag},        {"显示", Cell::Flag},
    {"开放信道", Cell::Flag},
}};

// Replaces the four characters that HTML would read as markup, so a name "A&B" shows as "A&amp;B";
// every other byte, UTF-8 included, passes through.
std::string escaped(std::string_view text) {
    std::string out;
    for (char c : text) {
        switch (c) {
            case '&': out += "&amp;"; break;
            case '<': out += "&lt;"; break;
            case '>': out += "&gt;"; break;
            case '"': out += "&quot;"; break;
            default: out += c;
        }
    }
    return out;
}

// Splits only at '/', so "dir/a.ini" gives "a.ini" and a path without a slash is kept whole.
std::string fileName(const std::string& path) {
    const std::size_t slash = path.find_last_of('/');
    return slash == std::string::npos ? path : path.substr(slash + 1);
}

}  // namespace

std::string channelSheetHtml(const SettingsModel& model) {
    std::string title = shownText("信道表");
    // An empty paramFile means the settings are not a file's, and the title stays bare.
    if (!model.paramFile().empty()) title += " - " + fileName(model.paramFile());
    std::string html = "<html><head><meta charset=\"utf-8\"><title>" + escaped(title) +
                       "</title></head><body>\n<h2>" + escaped(title) + "</h2>\n"
                       "<table border=\"1\" cellspacing=\"0\" cellpadding=\"3\">\n<tr>";
    for (const SheetColumn& column : kSheetColumns) html += "<th>" + escaped(shownText(column.caption)) + "</th>";
    html += "</tr>\n";
    for (int n = 1; n <= plan::kChannels; ++n) {
        const std::vector<std::string> cells = channelPlanRow(model, n);
        html += "<tr>";
        // Stops at whichever is shorter, the 16 columns or the row's cells, so a short row yields
        // fewer cells rather than reading past its end.
        for (std::size_t c = 0; c < kSheetColumns.size() && c < cells.size(); ++c) {
            std::string shown = cells[c];
            if (kSheetColumns[c].cell == Cell::Item) shown = shownText(shown);
            // Only the exact text "1" gives the check mark (U+221A); any other value gives an
            // empty cell.
            if (kSheetColumns[c].cell == Cell::Flag) shown = shown == "1" ? "\u221A" : "";
            html += "<td>" + escaped(shown) + "</td>";
        }
        html += "</tr>\n";
    }
    return html + "</table>\n</body></html>\n";
}

}  // namespace tq
