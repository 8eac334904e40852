/*
 * Writes the 32 channels as a CSV in a fixed 16-column layout, and reads such a file back into
 * assignments; a CHIRP-style file is handed to the CHIRP reader. Reading first runs file-level
 * checks: the encoding, the quoting, a header row and a foreign header. It then maps each header
 * cell to a kColumns entry and checks every data row through plan::Rows, whose done() yields the
 * ChannelPlan. The Custom cell is handled last in each row because it depends on that row's
 * sub-audio item. refusedCell, describe, refusedLines and skippedRows turn refusals into messages
 * numbered as a spreadsheet numbers them.
 */
#include "programming/channel_plan.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <map>

#include "programming/plan_cells.h"
#include "programming/plan_file_kind.h"
#include "programming/plan_values.h"
#include "settings/catalogue.h"
#include "settings/settings_model.h"
#include "text/control_chars.h"
#include "text/csv.h"

namespace tq {
namespace {

using plan::kChannels;
using plan::Rows;

// How a column's cell maps to a channel setting, both on export and on import.
enum class Format {
    Number,  // the channel number
    Name,    // the channel name
    Text,    // the field's own text
    Mhz,     // a frequency field, in MHz here
    Item,    // a list: the item's text (or its number); empty is the first item
    Custom,  // the shared custom tone or DCS code the row's sub-audio item takes
    Flag,    // a check box: 1 or 0; empty is 0
};

// One column of our layout. Number and Custom have an empty prefix because no per-channel setting
// backs them.
struct Column {
    std::string_view header;
    std::string_view prefix;  // the channel's setting family
    Format format;
};

// The order matches kChannelPlanHeader cell for cell, so export writes the header text and then
// these cells in turn, with no lookup.
constexpr std::array<Column, 16> kColumns{{
    {"Channel", "", Format::Number},      {"Name", "EChName", Format::Name},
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
    // The item numbers come from plan. Both DCS items, plain and inverted, share the one custom
    // DCS field.
    if (item == plan::kCustomTone) return kCustomTone;
    if (item == plan::kCustomDcs || item == plan::kCustomDcsInverted) return kCustomDcs;
    return {};
}

std::string itemText(const SettingsModel& model, const std::string& name) {
    const SettingDef* def = catalogueEntry(name);
    const int index = model.value(name);
    // A missing catalogue entry, a setting without items, or a stored index outside the list
    // exports an empty cell.
    if (!def || !def->items || index < 0 || index >= static_cast<int>(def->items->size())) return {};
    return (*def->items)[static_cast<std::size_t>(index)];
}

std::string exportCell(const SettingsModel& model, const Column& column, int n) {
    const std::string name = memberName(column.prefix, n);
    switch (column.format) {
        case Format::Number: return std::to_string(n);
        case Format::Name:
        case Format::Text: return toUtf8(model.text(name));
        case Format::Mhz: return plan::mhzOfUnits(model.text(name).bytes());
        case Format::Item: return itemText(model, name);
        case Format::Flag: return model.checked(name) ? "1" : "0";
        case Format::Custom: {
            // There is one E_CTCSS and one E_DCS for all channels, so every channel whose
            // sub-audio item is custom shows the same shared value. Other channels leave the cell
            // empty.
            const std::string_view field = customFieldOf(model.value(memberName("CB_CH", n)));
            return field.empty() ? std::string() : toUtf8(model.text(field));
        }
    }
    return {};
}

ChannelPlan readOurLayout(const CsvTable& table, std::size_t headerRecord, const PlanOptions& options) {
    const CsvRecord& header = table.records[headerRecord];
    Rows rows(header, options);
    // Maps each header position to its column. A refused header cell stays null, but any refusal
    // ends the read before the rows are walked.
    std::vector<const Column*> columns(header.size(), nullptr);
    std::optional<std::size_t> channelColumn;
    for (std::size_t c = 0; c < header.size(); ++c) {
        auto it = std::find_if(kColumns.begin(), kColumns.end(), [&](const Column& k) { return k.header == header[c]; });
        if (it == kColumns.end()) rows.refuseFile(headerRecord, c, header[c], "不是信道表的列");
        else if (std::find(columns.begin(), columns.end(), &*it) != columns.end())
            rows.refuseFile(headerRecord, c, header[c], "列名重复");
        else columns[c] = &*it;
        // Recorded even for a duplicate, because the duplicate has already refused the file.
        if (it != kColumns.end() && it->format == Format::Number) channelColumn = c;
    }
    // When first is set, rows are placed in file order, so a number column is not needed.
    if (!channelColumn && options.first == 0) rows.refuseFile(headerRecord, kWholeRow, "", "没有Channel列");
    if (rows.fileRefused()) return rows.done();

    for (std::size_t r = headerRecord + 1; r < table.records.size(); ++r) {
        const CsvRecord& record = table.records[r];
        if (plan::blank(record) || plan::comment(record)) continue;
        rows.begin(r);
        // Cells past the end of a short record read as empty, so trailing empty cells may be left
        // off.
        auto cell = [&](std::size_t c) { return c < record.size() ? std::string_view(record[c]) : std::string_view(); };
        if (record.size() > header.size()) rows.refuse(kWholeRow, {}, "值比第一行的列名多");
        // Without a Channel column (allowed only when first is set), Rows gets an empty number
        // cell and kWholeRow as its position.
        const auto n = rows.channel(channelColumn ? cell(*channelColumn) : std::string_view(),
                                    channelColumn.value_or(kWholeRow));
        // A row with no channel, or with a refusal so far, is closed without its other cells being
        // checked.
        if (!n || rows.refused()) {
            rows.end();
            continue;
        }

        std::optional<int> item;  // the row's sub-audio item, once it stands
        std::optional<std::size_t> customColumn;
        for (std::size_t c = 0; c < columns.size(); ++c) {
            // Never null here: an unknown or duplicate header would have refused the file above.
            const Column& column = *columns[c];
            const std::string_view value = cell(c);
            switch (column.format) {
                case Format::Number: break;
                case Format::Custom: customColumn = c; break;
                case Format::Name: rows.setName(*n, value, c); break;
                case Format::Text: (void)rows.set(*n, column.prefix, value, c); break;
                case Format::Mhz:
                    if (const auto hz = plan::hzOf(value)) rows.setFrequency(*n, column.prefix, *hz, c, value);
                    else rows.refuse(c, value, "不是以MHz为单位的频率, 例如400.0125");
                    break;
                case Format::Item:
                case Format::Flag: {
                    // An empty list or check box cell is taken as 0, meaning the first item or
                    // unchecked, before it is checked.
                    const auto stands = rows.set(*n, column.prefix, value.empty() ? "0" : value, c);
                    // Only a SubAudio value that stands becomes the row's item. A refused one
                    // leaves item empty, so a Custom cell on that row is refused as well.
                    if (stands && column.prefix == "CB_CH") {
                        int index = 0;
                        std::from_chars(stands->data(), stands->data() + stands->size(), index);
                        item = index;
                    }
                    break;
                }
            }
        }
        // Done after every column, so a Custom column placed before SubAudio still sees the row's
        // item.
        const std::string_view custom = customColumn ? cell(*customColumn) : std::string_view();
        if (!custom.empty()) {
            const std::string_view field = item ? customFieldOf(*item) : std::string_view();
            if (field.empty())
                rows.refuse(*customColumn, custom, "只用于亚音频选择为自定义频率、自定义DCS或自定义DCS取反的信道");
            else rows.claim(field, std::string(custom), *customColumn, custom);
        }
        rows.end();
    }
    return rows.done();
}

}  // namespace

std::string exportChannelPlan(const SettingsModel& model) {
    // The header comes first, then every channel from 1 to kChannels in order, whether or not it
    // is in use.
    std::string csv = std::string(kChannelPlanHeader) + "\r\n";
    for (int n = 1; n <= kChannels; ++n) {
        std::vector<std::string> row;
        for (const Column& column : kColumns) row.push_back(exportCell(model, column, n));
        csv += csvLine(row);
    }
    return csv;
}

RefusedCell refusedCell(std::size_t record, std::size_t column, std::string_view header, std::string_view value,
                        std::string rule) {
    RefusedCell c;
    // Example: record 2 and column 3 become row 3, column 4, as describe then shows them. The two
    // sentinels become 0.
    c.row = record == kNoRecord ? 0 : static_cast<int>(record + 1);
    c.column = column == kWholeRow ? 0 : static_cast<int>(column + 1);
    c.header = header;
    c.value = value;
    c.rule = std::move(rule);
    return c;
}

std::string describe(const RefusedCell& cell) {
    // Row 0 is the file itself, so only the rule is shown; column 0 means the whole row.
    if (cell.row == 0) return cell.rule;
    const std::string row = "第" + std::to_string(cell.row) + "行";
    if (cell.column == 0) return row + ": " + cell.rule;
    return row + "第" + std::to_string(cell.column) + "列(" + shownValue(cell.header) + ") \"" + shownValue(cell.value) +
           "\": " + cell.rule;
}

std::string refusedLines(const std::vector<RefusedCell>& cells) {
    constexpr std::size_t kListed = 20;
    std::string text;
    // Each line is preceded by a line break, so the text starts with one and can follow a lead
    // sentence. For example, 25 refusals give 20 lines, then "……另有5处".
    for (std::size_t i = 0; i < cells.size() && i < kListed; ++i) text += "\n" + describe(cells[i]);
    if (cells.size() > kListed) text += '\n' + ("……另有" + std::to_string(cells.size() - kListed) + "处");
    return text;
}

std::vector<std::string> skippedRows(const ChannelPlan& plan) {
    std::vector<std::string> lines;
    // Refusals are kept in file order, so a row's cells sit together. Each run of equal row
    // numbers becomes one line that names its first cell.
    for (std::size_t i = 0; i < plan.refused.size();) {
        const RefusedCell& first = plan.refused[i];
        std::size_t end = i + 1;
        while (end < plan.refused.size() && plan.refused[end].row == first.row) ++end;
        std::string line = "第" + std::to_string(first.row) + "行已跳过: ";
        if (first.column > 0)
            line += "第" + std::to_string(first.column) + "列(" + shownValue(first.header) + ") \"" +
                    shownValue(first.value) + "\": ";
        line += first.rule;
        // Example: three refusals on row 5 give one line ending in "; 另有2处错误".
        if (end - i > 1) line += "; 另有" + std::to_string(end - i - 1) + "处错误";
        lines.push_back(std::move(line));
        i = end;
    }
    return lines;
}

ChannelPlan readChannelPlan(std::string_view csv, const PlanOptions& options) {
    const CsvRecord none;
    // File-level refusals go through a Rows whose header is empty, since they name no column.
    Rows file(none, options);
    if (auto encoding = plan::foreignEncoding(csv)) {
        file.refuseFile(kNoRecord, kWholeRow, "", std::move(*encoding));
        return file.done();
    }
    const CsvTable table = parseCsv(csv);
    if (table.badLine != 0) {
        // badLine counts from 1. Passing badLine - 1 as the record makes refusedCell show badLine
        // again.
        file.refuseFile(table.badLine - 1, kWholeRow, "", "引号中的值没有结束");
        return file.done();
    }
    // Leading blank and comment records are skipped; the first other record is the header.
    std::size_t headerRecord = 0;
    while (headerRecord < table.records.size() &&
           (plan::blank(table.records[headerRecord]) || plan::comment(table.records[headerRecord])))
        ++headerRecord;
    if (headerRecord == table.records.size()) {
        file.refuseFile(kNoRecord, kWholeRow, "", "没有标题行");
        return file.done();
    }
    const CsvRecord& header = table.records[headerRecord];
    if (auto other = plan::foreignHeader(header)) {
        file.refuseFile(kNoRecord, kWholeRow, "", std::move(*other));
        return file.done();
    }
    // A Location column marks CHIRP's layout, which has its own reader. Any other header is read
    // as ours.
    if (std::find(header.begin(), header.end(), "Location") != header.end())
        return plan::readChirpPlan(table, headerRecord, options);
    return readOurLayout(table, headerRecord, options);
}

}  // namespace tq
