#include "programming/channel_plan.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <map>

#include "programming/plan_cells.h"
#include "settings/catalogue.h"
#include "settings/settings_model.h"
#include "text/csv.h"

namespace tq {
namespace {

using plan::Cells;
using plan::kChannels;

enum class Format {
    Number,  // the channel number
    Text,    // the field's own text
    Mhz,     // a frequency field, in MHz here
    Item,    // a list: the item's text (or its number); empty is the first item
    Custom,  // the shared custom tone or DCS code the row's sub-audio item takes
    Flag,    // a check box: 1 or 0; empty is 0
};

struct Column {
    std::string_view header;
    std::string_view prefix;  // the channel's setting family
    Format format;
};

constexpr std::array<Column, 16> kColumns{{
    {"Channel", "", Format::Number},      {"Name", "EChName", Format::Text},
    {"TxMHz", "Efreq", Format::Mhz},      {"RxMHz", "ERfreq", Format::Mhz},
    {"SubAudio", "CB_CH", Format::Item},  {"Custom", "", Format::Custom},
    {"ColourCode", "E_CC", Format::Text}, {"WorkMode", "CB_valid", Format::Item},
    {"Analog", "CB_A", Format::Flag},     {"VOX", "CB_vox", Format::Flag},
    {"Data", "CB_DAT", Format::Flag},     {"Encrypt", "CB_ENC", Format::Flag},
    {"Repeater", "CB_tran", Format::Flag}, {"Scan", "CB_scan", Format::Flag},
    {"ShowFreq", "CB_show", Format::Flag}, {"OpenVoice", "CB_OVCM", Format::Flag},
}};

constexpr std::string_view kCustomTone = "E_CTCSS", kCustomDcs = "E_DCS";

// The shared field a sub-audio item takes its value from, or empty.
std::string_view customFieldOf(int item) {
    if (item == plan::kCustomTone) return kCustomTone;
    if (item == plan::kCustomDcs || item == plan::kCustomDcsInverted) return kCustomDcs;
    return {};
}

std::string itemText(const SettingsModel& model, const std::string& name) {
    const SettingDef* def = catalogueEntry(name);
    const int index = model.value(name);
    if (!def || !def->items || index < 0 || index >= static_cast<int>(def->items->size())) return {};
    return (*def->items)[static_cast<std::size_t>(index)];
}

std::string exportCell(const SettingsModel& model, const Column& column, int n) {
    const std::string name = memberName(column.prefix, n);
    switch (column.format) {
        case Format::Number: return std::to_string(n);
        case Format::Text: return toUtf8(model.text(name));
        case Format::Mhz: return plan::mhzOfUnits(model.text(name).bytes());
        case Format::Item: return itemText(model, name);
        case Format::Flag: return model.checked(name) ? "1" : "0";
        case Format::Custom: {
            const std::string_view field = customFieldOf(model.value(memberName("CB_CH", n)));
            return field.empty() ? std::string() : toUtf8(model.text(field));
        }
    }
    return {};
}

// The custom value rows give: one field serves every channel, so all rows must agree.
struct CustomGiven {
    std::string value;
    std::size_t record = 0;
};

ChannelPlan readOurLayout(const CsvTable& table) {
    const CsvRecord& header = table.records[0];
    Cells cells(header);
    std::vector<const Column*> columns(header.size(), nullptr);
    std::optional<std::size_t> channelColumn;
    for (std::size_t c = 0; c < header.size(); ++c) {
        auto it = std::find_if(kColumns.begin(), kColumns.end(), [&](const Column& k) { return k.header == header[c]; });
        if (it == kColumns.end()) cells.refuse(0, c, header[c], "not a column of a channel plan");
        else if (std::find(columns.begin(), columns.end(), &*it) != columns.end()) cells.refuse(0, c, header[c], "named twice");
        else columns[c] = &*it;
        if (it != kColumns.end() && it->format == Format::Number) channelColumn = c;
    }
    if (!channelColumn) cells.refuse(0, Cells::kWholeRow, "", "no Channel column");
    if (cells.anyRefused()) return cells.done();

    std::size_t firstRecord[kChannels + 1] = {};
    std::map<std::string_view, CustomGiven> customs;
    for (std::size_t r = 1; r < table.records.size(); ++r) {
        const CsvRecord& record = table.records[r];
        if (plan::blank(record)) continue;
        if (record.size() > header.size()) {
            cells.refuse(r, Cells::kWholeRow, "", "more values than the header names");
            continue;
        }
        auto cell = [&](std::size_t c) { return c < record.size() ? std::string_view(record[c]) : std::string_view(); };
        const auto n = plan::channelNumber(cells, cell(*channelColumn), r, *channelColumn, firstRecord);
        if (!n) continue;

        std::optional<int> item;  // the row's sub-audio item, once it stands
        std::optional<std::size_t> customColumn;
        for (std::size_t c = 0; c < columns.size(); ++c) {
            const Column& column = *columns[c];
            std::string_view value = cell(c);
            switch (column.format) {
                case Format::Number: break;
                case Format::Custom: customColumn = c; break;
                case Format::Text: (void)cells.set(*n, column.prefix, value, r, c); break;
                case Format::Mhz:
                    if (auto units = plan::unitsOfMhz(value)) (void)cells.set(*n, column.prefix, *units, r, c, value);
                    else cells.refuse(r, c, value, "a frequency in MHz, to 100 Hz (at most 4 decimals)");
                    break;
                case Format::Item:
                case Format::Flag: {
                    const auto stands = cells.set(*n, column.prefix, value.empty() ? "0" : value, r, c);
                    if (stands && column.prefix == "CB_CH") {
                        int index = 0;
                        std::from_chars(stands->data(), stands->data() + stands->size(), index);
                        item = index;
                    }
                    break;
                }
            }
        }
        const std::string_view custom = customColumn ? cell(*customColumn) : std::string_view();
        if (custom.empty()) continue;
        const std::string_view field = item ? customFieldOf(*item) : std::string_view();
        if (field.empty()) {
            cells.refuse(r, *customColumn, custom, "only with the SubAudio item 自定义频率, 自定义DCS or 自定义DCS取反");
        } else if (auto given = customs.find(field); given != customs.end()) {
            if (given->second.value != custom)
                cells.refuse(r, *customColumn, custom, "one custom value serves every channel; row " +
                                                           std::to_string(given->second.record + 1) + " gives " +
                                                           given->second.value);
        } else if (cells.set(field, custom, r, *customColumn)) {
            customs.emplace(field, CustomGiven{std::string(custom), r});
        }
    }
    return cells.done();
}

}  // namespace

std::string exportChannelPlan(const SettingsModel& model) {
    std::string csv = std::string(kChannelPlanHeader) + "\r\n";
    for (int n = 1; n <= kChannels; ++n) {
        std::vector<std::string> row;
        for (const Column& column : kColumns) row.push_back(exportCell(model, column, n));
        csv += csvLine(row);
    }
    return csv;
}

std::string describe(const RefusedCell& cell) {
    std::string text = "row " + std::to_string(cell.row);
    if (cell.column > 0) text += ", column " + std::to_string(cell.column) + " (" + cell.header + ") \"" + cell.value + "\"";
    return text + ": " + cell.rule;
}

ChannelPlan readChannelPlan(std::string_view csv) {
    const CsvTable table = parseCsv(csv);
    const CsvRecord none;
    Cells cells(none);
    if (table.badLine != 0) {
        cells.refuse(table.badLine - 1, Cells::kWholeRow, "", "a quoted value that never ends");
        return cells.done();
    }
    if (table.records.empty() || plan::blank(table.records[0])) {
        cells.refuse(0, Cells::kWholeRow, "", "no header row");
        return cells.done();
    }
    const CsvRecord& header = table.records[0];
    if (std::find(header.begin(), header.end(), "Location") != header.end()) return plan::readChirpPlan(table);
    return readOurLayout(table);
}

}  // namespace tq
