#include "programming/channel_plan.h"

#include <algorithm>
#include <array>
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
        if (it == kColumns.end()) cells.refuse(0, c, header[c], "不是信道表的列");
        else if (std::find(columns.begin(), columns.end(), &*it) != columns.end()) cells.refuse(0, c, header[c], "列名重复");
        else columns[c] = &*it;
        if (it != kColumns.end() && it->format == Format::Number) channelColumn = c;
    }
    if (!channelColumn) cells.refuse(0, Cells::kWholeRow, "", "没有Channel列");
    if (cells.anyRefused()) return cells.done();

    std::size_t firstRecord[kChannels + 1] = {};
    std::map<std::string_view, CustomGiven> customs;
    for (std::size_t r = 1; r < table.records.size(); ++r) {
        const CsvRecord& record = table.records[r];
        if (plan::blank(record)) continue;
        if (record.size() > header.size()) {
            cells.refuse(r, Cells::kWholeRow, "", "值比标题行的列多");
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
                    else cells.refuse(r, c, value, "以MHz为单位的频率, 精确到100Hz(最多4位小数)");
                    break;
                case Format::Item:
                case Format::Flag: {
                    const auto stands = cells.set(*n, column.prefix, value.empty() ? "0" : value, r, c);
                    if (stands && column.prefix == "CB_CH") item = std::stoi(*stands);
                    break;
                }
            }
        }
        const std::string_view custom = customColumn ? cell(*customColumn) : std::string_view();
        if (custom.empty()) continue;
        const std::string_view field = item ? customFieldOf(*item) : std::string_view();
        if (field.empty()) {
            cells.refuse(r, *customColumn, custom, "只用于亚音频选项\"自定义频率\"、\"自定义DCS\"或\"自定义DCS取反\"");
        } else if (auto given = customs.find(field); given != customs.end()) {
            if (given->second.value != custom)
                cells.refuse(r, *customColumn, custom, "所有信道共用一个自定义值; 第" +
                                                           std::to_string(given->second.record + 1) + "行已给出" +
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
    std::string text = "第" + std::to_string(cell.row) + "行";
    if (cell.column > 0) text += "第" + std::to_string(cell.column) + "列 (" + cell.header + ") \"" + cell.value + "\"";
    return text + ": " + cell.rule;
}

ChannelPlan readChannelPlan(std::string_view csv) {
    const CsvTable table = parseCsv(csv);
    const CsvRecord none;
    Cells cells(none);
    if (table.badLine != 0) {
        cells.refuse(table.badLine - 1, Cells::kWholeRow, "", "引号没有结束");
        return cells.done();
    }
    if (table.records.empty() || plan::blank(table.records[0])) {
        cells.refuse(0, Cells::kWholeRow, "", "没有标题行");
        return cells.done();
    }
    const CsvRecord& header = table.records[0];
    if (std::find(header.begin(), header.end(), "Location") != header.end()) return plan::readChirpPlan(table);
    return readOurLayout(table);
}

}  // namespace tq
