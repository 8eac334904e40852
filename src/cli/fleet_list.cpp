/*
 * Turns a fleet list CSV into one FleetRow for each terminal row that is not blank. Each row
 * carries an assignment for each of its non-empty cells. The header is checked before any row.
 * Refusals are collected rather than stopping at the first one, and any refusal empties the
 * result, so a list is taken whole or not at all.
 */
#include "cli/fleet_list.h"

#include <algorithm>

#include "programming/channel_plan.h"
#include "text/csv.h"

namespace tq::cli {
namespace {

// A refused cell, named as a plan's cells are (rows as a spreadsheet numbers them).
std::string refusal(std::size_t record, std::size_t column, std::string_view header, std::string_view value,
                    std::string rule) {
    return describe(refusedCell(record, column, header, value, std::move(rule)));
}

bool blank(const CsvRecord& r) {
    return std::all_of(r.begin(), r.end(), [](const std::string& cell) { return cell.empty(); });
}

}  // namespace

std::vector<FleetRow> fleetRows(std::string_view csv, std::vector<std::string>& refused) {
    const CsvTable table = parseCsv(csv);
    if (table.badLine != 0) {
        // badLine is 0 when there is no bad line, so it counts from 1; one is subtracted to give
        // the zero-based record index that refusal takes.
        refused.push_back(refusal(table.badLine - 1, kWholeRow, {}, {}, "引号中的值没有结束"));
        return {};
    }
    if (table.records.empty() || blank(table.records[0])) {
        refused.push_back(refusal(0, kWholeRow, {}, {}, "没有标题行"));
        return {};
    }
    const CsvRecord& header = table.records[0];
    // Setting names are told apart without regard to case, as a parameter file tells them.
    std::vector<const ParamKey*> named;
    for (std::size_t c = 0; c < header.size(); ++c) {
        std::string rule;
        const ParamKey* key = writtenKey(header[c], rule);
        // Two header cells naming the same key yield the same pointer, so a duplicate is found
        // even when its letter case differs.
        if (!key) refused.push_back(refusal(0, c, header[c], header[c], rule));
        else if (std::find(named.begin(), named.end(), key) != named.end())
            refused.push_back(refusal(0, c, header[c], header[c], "列名重复"));
        else named.push_back(key);
    }

    std::vector<FleetRow> rows;
    for (std::size_t r = 1; r < table.records.size(); ++r) {
        const CsvRecord& record = table.records[r];
        if (blank(record)) continue;
        // A shorter record is allowed; its missing cells are treated like empty ones.
        if (record.size() > header.size()) {
            refused.push_back(refusal(r, kWholeRow, {}, {}, "值比第一行的列名多"));
            continue;
        }
        FleetRow row;
        // The header is record 0, so the first terminal row, record 1, is row 2 as a spreadsheet
        // shows it.
        row.row = static_cast<int>(r + 1);
        for (std::size_t c = 0; c < record.size(); ++c) {
            std::string rule;
            if (record[c].empty() || !writtenKey(header[c], rule)) continue;  // said at the header
            if (auto a = writeAssignment(header[c], record[c], rule)) row.settings.push_back(std::move(*a));
            else refused.push_back(refusal(r, c, header[c], record[c], rule));
        }
        rows.push_back(std::move(row));
    }
    if (rows.empty() && refused.empty()) refused.push_back("标题行下没有终端的行");
    if (!refused.empty()) rows.clear();
    return rows;
}

}  // namespace tq::cli
