/*
 * Writes fields and records as CSV and reads them back into records, counting physical lines so
 * that a quote left open can be reported where it began.
 */
#include "text/csv.h"

namespace tq {

std::string csvField(std::string_view field, char separator) {
    // The trailing '\0' ends the set, because find_first_of reads it as a C string; a NUL byte in
    // a field is therefore not a reason to quote.
    const char special[] = {separator, '"', '\r', '\n', '\0'};
    if (field.find_first_of(special) == std::string_view::npos) return std::string(field);
    std::string quoted = "\"";
    for (char c : field) {
        // Each quote is doubled: a"b becomes "a""b".
        if (c == '"') quoted += '"';
        quoted += c;
    }
    return quoted + '"';
}

std::string csvLine(const std::vector<std::string>& fields, char separator) {
    std::string line;
    for (std::size_t i = 0; i < fields.size(); ++i) {
        if (i > 0) line += separator;
        line += csvField(fields[i], separator);
    }
    return line + "\r\n";
}

CsvTable parseCsv(std::string_view text, char separator) {
    if (text.starts_with("\xEF\xBB\xBF")) text.remove_prefix(3);
    CsvTable table;
    CsvRecord record;
    std::string field;
    std::size_t line = 1, quoteLine = 0;
    // Blank lines still make a record of one empty field; started only decides whether a last line
    // without a break becomes a record, so a final line break adds none.
    bool quoted = false, started = false;  // started: the record has a byte or a comma
    auto endField = [&] {
        record.push_back(std::move(field));
        field.clear();
    };
    auto endRecord = [&] {
        endField();
        table.records.push_back(std::move(record));
        record.clear();
        started = false;
    };
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (quoted) {
            if (c == '"' && i + 1 < text.size() && text[i + 1] == '"') {
                field += '"';
                ++i;
            } else if (c == '"') {
                quoted = false;
            } else {
                // Breaks inside quotes still count as lines; CR LF counts once, at its LF, and a
                // lone CR counts on its own.
                if (c == '\n' || (c == '\r' && (i + 1 >= text.size() || text[i + 1] != '\n'))) ++line;
                field += c;
            }
            continue;
        }
        // A quote opens quoting only at the start of a field; elsewhere it is kept as a plain
        // byte.
        if (c == '"' && field.empty()) {
            quoted = started = true;
            quoteLine = line;
        } else if (c == separator) {
            endField();
            started = true;
        } else if (c == '\r' || c == '\n') {
            if (c == '\r' && i + 1 < text.size() && text[i + 1] == '\n') ++i;
            ++line;
            endRecord();
        } else {
            field += c;
            started = true;
        }
    }
    // The records already ended are kept, the open one is dropped, and badLine holds the line of
    // the opening quote.
    if (quoted) {
        table.badLine = quoteLine;
        return table;
    }
    if (started) endRecord();
    return table;
}

}  // namespace tq
