#include "cli/fleet_list.h"

#include <algorithm>

#include "text/csv.h"

namespace tq::cli {
namespace {

std::string cellName(std::size_t row, std::size_t column, std::string_view header) {
    return "row " + std::to_string(row) + ", column " + std::to_string(column) + " (" + std::string(header) + ")";
}

bool blank(const CsvRecord& r) {
    return std::all_of(r.begin(), r.end(), [](const std::string& cell) { return cell.empty(); });
}

}  // namespace

std::vector<FleetRow> fleetRows(std::string_view csv, std::vector<std::string>& refused) {
    const CsvTable table = parseCsv(csv);
    if (table.badLine != 0) {
        refused.push_back("line " + std::to_string(table.badLine) + ": a quoted value that never ends");
        return {};
    }
    if (table.records.empty() || blank(table.records[0])) {
        refused.push_back("row 1: no header naming the settings");
        return {};
    }
    const CsvRecord& header = table.records[0];
    // Setting names are told apart without regard to case, as a parameter file tells them.
    std::vector<const ParamKey*> named;
    for (std::size_t c = 0; c < header.size(); ++c) {
        std::string rule;
        const ParamKey* key = writtenKey(header[c], rule);
        if (!key) refused.push_back(cellName(1, c + 1, header[c]) + ": " + rule);
        else if (std::find(named.begin(), named.end(), key) != named.end())
            refused.push_back(cellName(1, c + 1, header[c]) + ": named twice");
        else named.push_back(key);
    }

    std::vector<FleetRow> rows;
    for (std::size_t r = 1; r < table.records.size(); ++r) {
        const CsvRecord& record = table.records[r];
        if (blank(record)) continue;
        if (record.size() > header.size()) {
            refused.push_back("row " + std::to_string(r + 1) + ": more values than the header names");
            continue;
        }
        FleetRow row;
        row.row = static_cast<int>(r + 1);
        for (std::size_t c = 0; c < record.size(); ++c) {
            std::string rule;
            if (record[c].empty() || !writtenKey(header[c], rule)) continue;  // said at the header
            if (auto a = writeAssignment(header[c], record[c], rule)) row.settings.push_back(std::move(*a));
            else refused.push_back(cellName(r + 1, c + 1, header[c]) + " \"" + record[c] + "\": " + rule);
        }
        rows.push_back(std::move(row));
    }
    if (rows.empty() && refused.empty()) refused.push_back("no rows below the header");
    if (!refused.empty()) rows.clear();
    return rows;
}

}  // namespace tq::cli
