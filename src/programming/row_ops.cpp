/*
 * Edits whole rows of the channel table and of the phone book. A channel row holds one Field for
 * each channel family, read and written through that family's member setting for the channel; a
 * phone-book row holds grid columns 1 to 3. Clear, insert, delete and move read the rows
 * concerned, rebuild them in their new order and hand them to writeRows, which rewrites only the
 * rows that changed, all as one undo step. Paste turns the text into plan rows and applies them
 * only when no cell was refused.
 */
#include "programming/row_ops.h"

#include <algorithm>
#include <cctype>
#include <set>
#include <tuple>

#include "paramfile/param_keys.h"
#include "programming/plan_cells.h"
#include "programming/setting_input.h"
#include "settings/catalogue.h"
#include "settings/settings_model.h"
#include "text/csv.h"
#include "text/gbk_text.h"

namespace tq {
namespace {

constexpr char kTab = '\t';
// Column 0 of the phone-book grid is the entry number: rows are read and written from column 1,
// and only copy and paste deal with column 0.
constexpr int kPhoneBookRows = 100, kPhoneBookColumns = 3;
// The plan keys for phone-book columns 1, 2 and 3, in that order.
constexpr std::string_view kPhoneBookKeys[kPhoneBookColumns] = {"Name", "Tele", "Memo"};

// The channel families (Efreq, CB_A, ...), as the catalogue's channel page holds them: a new
// per-channel setting moves with its channel without a list to keep up.
const std::vector<std::string>& channelFamilies() {
    // Built once on first call. A channels-page setting whose name ends in digits, say "Efreq12",
    // gives the prefix "Efreq"; the prefix is kept once, and only when the catalogue holds its
    // member for channel plan::kChannels.
    static const std::vector<std::string> families = [] {
        std::vector<std::string> out;
        for (const SettingDef& def : catalogue()) {
            if (def.page != SettingPage::Channels || def.name.empty() || !std::isdigit(static_cast<unsigned char>(def.name.back())))
                continue;
            std::string prefix = def.name;
            while (!prefix.empty() && std::isdigit(static_cast<unsigned char>(prefix.back()))) prefix.pop_back();
            if (catalogueEntry(memberName(prefix, plan::kChannels)) &&
                std::find(out.begin(), out.end(), prefix) == out.end())
                out.push_back(prefix);
        }
        return out;
    }();
    return families;
}

// One field of a row: a text or a number, as its kind keeps it.
struct Field {
    // Equality compares both parts; the part a kind does not use stays at its default.
    GbkText text;
    int value = 0;
    bool operator==(const Field&) const = default;
};
using Row = std::vector<Field>;

bool isText(Kind kind) { return kind == Kind::Text || kind == Kind::Memo; }

// A setting the model does not find is read as a number.
Row readRow(const SettingsModel& model, RowTable table, int n) {
    Row row;
    if (table == RowTable::PhoneBook) {
        for (int c = 1; c <= kPhoneBookColumns; ++c) row.push_back({model.cell(kPhoneBookGrid, c, n), 0});
        return row;
    }
    for (const std::string& prefix : channelFamilies()) {
        const std::string name = memberName(prefix, n);
        const SettingDef* def = model.find(name);
        if (def && isText(def->kind)) row.push_back({model.text(name), 0});
        else row.push_back({GbkText(), model.value(name)});
    }
    return row;
}

Row emptyRow(RowTable table) {
    // Default Fields, that is empty text and value 0; rowIsEmpty compares against this, so a list
    // at its first item and a cleared flag count as empty.
    return Row(table == RowTable::PhoneBook ? kPhoneBookColumns : channelFamilies().size());
}

void writeRow(SettingsModel& model, RowTable table, int n, const Row& row) {
    if (table == RowTable::PhoneBook) {
        for (int c = 1; c <= kPhoneBookColumns; ++c) model.setCell(kPhoneBookGrid, c, n, row[static_cast<std::size_t>(c - 1)].text);
        return;
    }
    const auto& families = channelFamilies();
    for (std::size_t i = 0; i < families.size(); ++i) {
        const std::string name = memberName(families[i], n);
        const SettingDef* def = model.find(name);
        if (def && isText(def->kind)) model.setText(name, row[i].text);
        else model.setValue(name, row[i].value);
    }
}

// Rows first .. last of the table cut to it; empty when nothing is left.
std::pair<int, int> span(RowTable table, int first, int count) {
    // Example on the channels: first 30 and count 5 give 30 to 32; first 0 and count 1 give 1 to
    // 0, which is empty.
    const int from = std::max(first, 1);
    const int to = std::min(first + count - 1, rowCount(table));
    return {from, to};
}

// Rewrites the rows from `from` on with `rows` (row `from` first), as one undo step.
void writeRows(SettingsModel& model, RowTable table, int from, const std::vector<Row>& rows) {
    // The EditStep lives for the whole loop, so every row written here is one undo step.
    EditStep step(model);
    for (std::size_t i = 0; i < rows.size(); ++i) {
        const int n = from + static_cast<int>(i);
        // Rows that already hold their new content are not rewritten.
        if (readRow(model, table, n) != rows[i]) writeRow(model, table, n, rows[i]);
    }
}

std::vector<Row> readRows(const SettingsModel& model, RowTable table, int from, int to) {
    std::vector<Row> rows;
    for (int n = from; n <= to; ++n) rows.push_back(readRow(model, table, n));
    return rows;
}

std::vector<std::string> planHeaders() {
    std::vector<std::string> out;
    const CsvTable t = parseCsv(kChannelPlanHeader);
    // The first record of the plan header, or nothing when that text parses to no records.
    return t.records.empty() ? out : t.records[0];
}

// The records a paste brings, without the spare empty ones a spreadsheet ends its copy with.
CsvTable pastedTable(std::string_view text) {
    // Only blank records at the end are removed; blank ones between data records stay and are
    // pasted.
    CsvTable table = parseCsv(text, kTab);
    while (!table.records.empty() && plan::blank(table.records.back())) table.records.pop_back();
    return table;
}

RefusedCell wholeRow(int row, std::string rule) {
    RefusedCell cell;
    cell.row = row;
    cell.rule = std::move(rule);
    return cell;
}

// Refusals as the pasted text numbers its rows, each once.
std::vector<RefusedCell> renumbered(std::vector<RefusedCell> refused, const std::vector<int>& sourceRow) {
    // cell.row is a 1-based record of the text handed to the plan import. Those in range are
    // mapped through sourceRow to the pasted text's row; others keep their number. Repeats of the
    // same row, column and rule are dropped, as when one record fills several selected rows.
    std::vector<RefusedCell> out;
    std::set<std::tuple<int, int, std::string>> seen;
    for (RefusedCell& cell : refused) {
        const auto record = static_cast<std::size_t>(cell.row - 1);
        if (record < sourceRow.size()) cell.row = sourceRow[record];
        if (seen.emplace(cell.row, cell.column, cell.rule).second) out.push_back(std::move(cell));
    }
    return out;
}

// The rows the pasted records go to: one record fills the selection, several go one a row.
struct Targets {
    // Indexes into the pasted records; with one data record every entry names the same record.
    std::vector<std::size_t> record;  // the record each target row takes, in row order
    std::vector<RefusedCell> refused;
};

// One data record fills max(selected, 1) rows; otherwise each record takes one row. The first row
// beyond the table ends the list with one whole-row refusal naming that record's text row (index +
// 1, which counts the header). Example: channels, first 31, three records, no header: rows 31 and
// 32 are taken, then row 33 refuses record 3.
Targets targetsOf(RowTable table, int first, int selected, std::size_t firstData, std::size_t records,
                  const char* pastTheEnd) {
    Targets t;
    const std::size_t data = records - firstData;
    const std::size_t rows = data == 1 ? static_cast<std::size_t>(std::max(selected, 1)) : data;
    for (std::size_t i = 0; i < rows; ++i) {
        const std::size_t record = data == 1 ? firstData : firstData + i;
        if (first + static_cast<int>(i) > rowCount(table)) {
            t.refused.push_back(wholeRow(static_cast<int>(record + 1), pastTheEnd));
            break;
        }
        t.record.push_back(record);
    }
    return t;
}

PasteOutcome applied(SettingsModel& model, const std::vector<Assignment>& settings, int rows) {
    // Reached only when no cell was refused, so the model is changed whole or not at all.
    EditStep step(model);  // the whole paste is one undo step
    for (const Assignment& a : settings) assign(model, a);
    return {{}, rows};
}

// The pasted text is rebuilt as a channel plan with its target channel numbers, so the plan import
// checks every cell.
PasteOutcome pasteChannels(SettingsModel& model, int first, int selected, const CsvTable& table) {
    const std::vector<std::string> known = planHeaders();
    const CsvRecord& top = table.records[0];
    // The top record is a header when any cell is "Location" or one of the plan's column names.
    const bool hasHeader = std::any_of(top.begin(), top.end(), [&](const std::string& cell) {
        return cell == "Location" || std::find(known.begin(), known.end(), cell) != known.end();
    });
    CsvRecord header;
    std::size_t widest = 0;
    for (const CsvRecord& r : table.records) widest = std::max(widest, r.size());
    // Without a header, records at least as wide as the plan header take all its columns; narrower
    // ones take it from its second column on, cut to the widest record. Example: records three
    // cells wide take plan columns 2 to 4.
    if (hasHeader) header = top;
    else if (widest >= known.size()) header = known;
    else header.assign(known.begin() + 1, known.begin() + 1 + static_cast<std::ptrdiff_t>(widest));

    auto isNumber = [](const std::string& h) { return h == "Channel" || h == "Location"; };
    // With no channel-number column in the header, "Channel" is added at its end, and numberColumn
    // then points at it.
    const bool appended = std::none_of(header.begin(), header.end(), isNumber);
    if (appended) header.push_back("Channel");
    const auto numberColumn = static_cast<std::size_t>(std::find_if(header.begin(), header.end(), isNumber) - header.begin());

    const std::size_t firstData = hasHeader ? 1 : 0;
    // A header and nothing else pastes nothing.
    if (table.records.size() <= firstData) return {};
    Targets targets = targetsOf(RowTable::Channels, first, selected, firstData, table.records.size(),
                                "超出最后一个信道(32)");
    if (!targets.refused.empty()) return {std::move(targets.refused), 0};

    // The rows as a plan with the target channel numbers: the plan import checks them.
    std::string csv = csvLine(header);
    std::vector<int> sourceRow = {1};  // the header: row 1 of the text when it had one
    for (std::size_t i = 0; i < targets.record.size(); ++i) {
        CsvRecord record = table.records[targets.record[i]];
        // The target channel number replaces whatever number the record held: first 5 gives 5, 6,
        // 7.
        const std::string number = std::to_string(first + static_cast<int>(i));
        if (appended) {
            // Short records are padded with empty cells so the number lands under "Channel".
            if (record.size() < header.size() - 1) record.resize(header.size() - 1);
            record.push_back(number);
        } else {
            if (record.size() <= numberColumn) record.resize(numberColumn + 1);
            record[numberColumn] = number;
        }
        csv += csvLine(record);
        sourceRow.push_back(static_cast<int>(targets.record[i] + 1));
    }
    ChannelPlan plan = readChannelPlan(csv);
    // Refusals come back numbered by the plan text; sourceRow maps them to the pasted text's rows.
    if (!plan.refused.empty()) return {renumbered(std::move(plan.refused), sourceRow), 0};
    return applied(model, plan.settings, static_cast<int>(targets.record.size()));
}

PasteOutcome pastePhoneBook(SettingsModel& model, int first, int selected, const CsvTable& table) {
    CsvRecord titles;  // the grid's title row, from the entry-number column on
    // Columns 0 to 3 of the title row: the entry-number title and the three column titles.
    for (int c = 0; c <= kPhoneBookColumns; ++c) titles.push_back(toUtf8(model.cell(kPhoneBookGrid, c, 0)));
    const CsvRecord& top = table.records[0];
    const CsvRecord names(titles.begin() + 1, titles.end());
    // A header has to match the titles exactly, either with or without the entry-number title.
    const bool hasHeader = top == titles || top == names;
    const std::size_t firstData = hasHeader ? 1 : 0;
    if (table.records.size() <= firstData) return {};
    Targets targets = targetsOf(RowTable::PhoneBook, first, selected, firstData, table.records.size(),
                                "超出电话本最后一项(100)");
    if (!targets.refused.empty()) return {std::move(targets.refused), 0};

    // Four cells are a row as this tool copies it: the entry number comes first.
    std::size_t widest = 0;
    for (const CsvRecord& r : table.records) widest = std::max(widest, r.size());
    // Without a header, any record wider than three cells means the rows carry the entry number
    // first, as copyRows writes them.
    const CsvRecord& header = hasHeader ? top : (widest > kPhoneBookColumns ? titles : names);
    const std::size_t skip = header.size() > kPhoneBookColumns ? 1 : 0;
    plan::Rows rows(header, PlanOptions{});
    for (std::size_t i = 0; i < targets.record.size(); ++i) {
        const std::size_t r = targets.record[i];
        const CsvRecord& record = table.records[r];
        rows.begin(r);
        // A record with more cells than the header's columns is refused whole; shorter records
        // give empty values for the missing cells.
        if (record.size() > skip + kPhoneBookColumns) {
            rows.refuse(kWholeRow, "", "值的个数多于电话本的列数");
        } else {
            const int n = first + static_cast<int>(i);
            // c is the record's column, so refusals name the pasted column, entry number included.
            for (std::size_t c = skip; c < skip + kPhoneBookColumns; ++c) {
                const std::string_view value = c < record.size() ? std::string_view(record[c]) : std::string_view();
                (void)rows.set(n, kPhoneBookKeys[c - skip], value, c);
            }
        }
        rows.end();
    }
    ChannelPlan plan = rows.done();
    if (!plan.refused.empty()) {
        // An identity mapping: renumbered only drops repeated refusals here.
        std::vector<int> sameRows;  // the records are the pasted text's own
        for (std::size_t r = 0; r < table.records.size(); ++r) sameRows.push_back(static_cast<int>(r + 1));
        return {renumbered(std::move(plan.refused), sameRows), 0};
    }
    return applied(model, plan.settings, static_cast<int>(targets.record.size()));
}

}  // namespace

// Channels 1 to plan::kChannels, phone-book entries 1 to 100.
int rowCount(RowTable table) { return table == RowTable::PhoneBook ? kPhoneBookRows : plan::kChannels; }

std::string copyRows(const SettingsModel& model, RowTable table, int first, int count) {
    const auto [from, to] = span(table, first, count);
    std::string text;
    if (table == RowTable::Channels) {
        // Record 0 is the header and record n is channel n, so rows index it directly.
        const CsvTable plan = parseCsv(exportChannelPlan(model));  // the header, then channels 1 to 32
        // The header line is always written, even when the span is empty.
        text = csvLine(plan.records[0], kTab);
        for (int n = from; n <= to; ++n) text += csvLine(plan.records[static_cast<std::size_t>(n)], kTab);
        return text;
    }
    auto line = [&](int row) {
        CsvRecord fields;
        // Copies column 0 too, so pastePhoneBook recognises four-cell rows as this tool's own.
        for (int c = 0; c <= kPhoneBookColumns; ++c) fields.push_back(toUtf8(model.cell(kPhoneBookGrid, c, row)));
        return csvLine(fields, kTab);
    };
    text = line(0);
    for (int n = from; n <= to; ++n) text += line(n);
    return text;
}

PasteOutcome pasteRows(SettingsModel& model, RowTable table, int first, int selected, std::string_view text) {
    const CsvTable pasted = pastedTable(text);
    // A quoted value that never ends refuses the whole paste on the line where it began.
    if (pasted.badLine != 0)
        return {{wholeRow(static_cast<int>(pasted.badLine), "引号中的值没有结束")}, 0};
    // A start outside the table pastes nothing and refuses nothing.
    if (pasted.records.empty() || first < 1 || first > rowCount(table)) return {};
    return table == RowTable::Channels ? pasteChannels(model, first, selected, pasted)
                                       : pastePhoneBook(model, first, selected, pasted);
}

bool rowIsEmpty(const SettingsModel& model, RowTable table, int row) {
    return readRow(model, table, row) == emptyRow(table);
}

void clearRows(SettingsModel& model, RowTable table, int first, int count) {
    const auto [from, to] = span(table, first, count);
    if (from > to) return;
    // The cleared rows are written as one undo step.
    writeRows(model, table, from, std::vector<Row>(static_cast<std::size_t>(to - from + 1), emptyRow(table)));
}

bool droppedByInsert(const SettingsModel& model, RowTable table, int first, int count) {
    const int last = rowCount(table);
    // Rows after keep fall off. Example on 32 channels: first 30 and count 5 give max(27, 29) =
    // 29, so rows 30 to 32 are checked; first 5 and count 2 give 30, so rows 31 and 32.
    const int keep = std::max(last - std::max(count, 0), first - 1);  // rows still in the table after
    for (int n = keep + 1; n <= last; ++n)
        if (!rowIsEmpty(model, table, n)) return true;
    return false;
}

void insertRows(SettingsModel& model, RowTable table, int first, int count) {
    const int last = rowCount(table);
    if (first < 1 || first > last || count < 1) return;
    // count is cut to the rows left: inserting 5 at row 30 of 32 inserts 3.
    count = std::min(count, last - first + 1);
    std::vector<Row> rows(static_cast<std::size_t>(count), emptyRow(table));
    // Example: first 31 and count 1 read row 31 alone; with the empty row first, rows 31 and 32
    // get written.
    const auto kept = readRows(model, table, first, last - count);
    rows.insert(rows.end(), kept.begin(), kept.end());
    writeRows(model, table, first, rows);
}

void deleteRows(SettingsModel& model, RowTable table, int first, int count) {
    const int last = rowCount(table);
    if (first < 1 || first > last || count < 1) return;
    count = std::min(count, last - first + 1);
    // The rows after the block, padded with empty rows up to the table's end, are written from
    // first on.
    std::vector<Row> rows = readRows(model, table, first + count, last);
    rows.resize(static_cast<std::size_t>(last - first + 1), emptyRow(table));
    writeRows(model, table, first, rows);
}

bool moveRows(SettingsModel& model, RowTable table, int first, int count, int by) {
    const int last = first + count - 1;
    if (count < 1 || (by != -1 && by != 1) || first + by < 1 || last + by > rowCount(table) || first < 1) return false;
    // The block plus the neighbour it trades places with. Example: first 3, count 2, by -1 reads
    // rows 2 to 4 and writes them back as 3, 4, 2.
    const int from = std::min(first, first + by), to = std::max(last, last + by);
    std::vector<Row> rows = readRows(model, table, from, to);
    if (by < 0) std::rotate(rows.begin(), rows.begin() + 1, rows.end());   // the row above goes below the block
    else std::rotate(rows.rbegin(), rows.rbegin() + 1, rows.rend());       // the row below goes above it
    writeRows(model, table, from, rows);
    return true;
}

}  // namespace tq
