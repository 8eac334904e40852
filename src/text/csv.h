#pragma once
// Comma-separated values as RFC 4180 has them: a field with a comma, a double quote, CR or LF
// is quoted, its quotes doubled; lines end with CR LF.
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace tq {

// The separator is a comma, or a tab for the text a spreadsheet copies and pastes.
std::string csvField(std::string_view field, char separator = ',');
std::string csvLine(const std::vector<std::string>& fields, char separator = ',');  // with its CR LF

using CsvRecord = std::vector<std::string>;

struct CsvTable {
    std::vector<CsvRecord> records;
    std::size_t badLine = 0;  // 1-based line of a quoted field that never ends; 0 = read whole
};

// Records as a spreadsheet writes them: CR LF, LF or CR end a record, a quoted field may hold
// commas, doubled quotes and line breaks. A quote inside an unquoted field is taken as it
// stands. A UTF-8 byte order mark at the start (as spreadsheets write it) is skipped; other
// bytes are not converted. A file ending in a line break has no empty record after it.
CsvTable parseCsv(std::string_view text, char separator = ',');

}  // namespace tq
