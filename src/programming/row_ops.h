#pragma once
// Whole rows of the channel list and of the phone book as a technician edits them: copied as
// tab-separated text with a header line, pasted from this tool or a spreadsheet with the checks
// of the plan import, cleared, inserted, deleted and moved. Every operation that changes the
// settings is one undo step; a channel's flags, list items and texts move with it.
#include <string>
#include <string_view>
#include <vector>

#include "programming/channel_plan.h"

namespace tq {

class SettingsModel;

enum class RowTable { Channels, PhoneBook };

// Rows are numbered from 1: channels 1 to 32, phone-book entries 1 to 100.
int rowCount(RowTable table);

// Rows first .. first+count-1 (cut to the table) as tab-separated text: the header line, then
// one line a row, CR LF line ends. The channel header is the plan's, so the text also reads as
// a plan once the tabs are commas; the phone book's is its grid's title row.
std::string copyRows(const SettingsModel& model, RowTable table, int first, int count);

// Pastes tab-separated rows (with or without a header line) into the rows from `first` on:
// one row given fills all `selected` rows, several fill as many rows as they are. Every cell
// is checked as the plan import checks it; when any is refused, nothing changes and every
// refusal names the row (of the pasted text, its header counted when it has one) and column.
struct PasteOutcome {
    std::vector<RefusedCell> refused;
    int rows = 0;  // rows pasted into
};
PasteOutcome pasteRows(SettingsModel& model, RowTable table, int first, int selected, std::string_view text);

// Empty: no text, first list item, no flag.
bool rowIsEmpty(const SettingsModel& model, RowTable table, int row);
void clearRows(SettingsModel& model, RowTable table, int first, int count);

// Inserts `count` empty rows at `first`: the rows from there move down, the last ones fall off
// the table. droppedByInsert tells the front end whether anything it should ask about falls off.
bool droppedByInsert(const SettingsModel& model, RowTable table, int first, int count);
void insertRows(SettingsModel& model, RowTable table, int first, int count);
// Deletes the rows: the following move up and empty rows fill the end.
void deleteRows(SettingsModel& model, RowTable table, int first, int count);
// Moves the block one row up (by -1) or down (by 1); false, and nothing changes, at the edge.
[[nodiscard]] bool moveRows(SettingsModel& model, RowTable table, int first, int count, int by);

}  // namespace tq
