#pragma once
// The 32 channels as a plan a spreadsheet can keep: a UTF-8 CSV file with a header row and one
// row a channel, in this program's layout or in CHIRP's (which it reads and writes as CHIRP's
// own generic CSV reader takes it).
#include <string>
#include <string_view>
#include <vector>

#include "programming/setting_input.h"

namespace tq {

class SettingsModel;

// Our layout's header, in column order.
inline constexpr std::string_view kChannelPlanHeader =
    "Channel,Name,TxMHz,RxMHz,SubAudio,Custom,ColourCode,WorkMode,"
    "Analog,VOX,Data,Encrypt,Repeater,Scan,ShowFreq,OpenVoice";

// The header, then channels 1 to 32, CR LF line ends.
std::string exportChannelPlan(const SettingsModel& model);
// Channel n's cells as that file holds them, in the header's order (list items as the list
// names them, in Chinese).
std::vector<std::string> channelPlanRow(const SettingsModel& model, int n);

// The channels in use as CHIRP's generic CSV holds them: its 21 columns in its order, one row a
// channel. A channel that layout cannot hold (a digital one, say) is left out and named in
// `notes` (one text each, Chinese).
std::string exportChirpPlan(const SettingsModel& model, std::vector<std::string>& notes);

struct RefusedCell {
    int row = 0;     // as a spreadsheet numbers rows: the header is row 1; 0 for the file itself
    int column = 0;  // from 1; 0 when the whole row is meant
    std::string header, value, rule;
};

// The cell of a record (0-based: the header is record 0; kNoRecord for the file itself) and a
// column (0-based; kWholeRow for the whole row), as a spreadsheet numbers them.
inline constexpr std::size_t kNoRecord = static_cast<std::size_t>(-1), kWholeRow = static_cast<std::size_t>(-1);
RefusedCell refusedCell(std::size_t record, std::size_t column, std::string_view header, std::string_view value,
                        std::string rule);

// "第3行第4列(RxMHz) "400.0120": <rule>", "第3行: <rule>", or the rule alone for the file.
// Control characters in the value are written out, so the text stays one line.
std::string describe(const RefusedCell& cell);
// The refusals for a message: each described after a line break, the first twenty, then how
// many more.
std::string refusedLines(const std::vector<RefusedCell>& cells);

// The rule of a channel number cell; a plan numbered from 0 or past 32 fits with renumbering.
inline constexpr std::string_view kChannelNumberRule = "信道号须为1到32";

struct PlanOptions {
    // Take every row that stands and leave out the others; otherwise a refused cell refuses all.
    bool skipInvalid = false;
    // Place the rows in file order from this channel (1 to 32), whatever numbers they carry;
    // 0 keeps the channels the rows name.
    int first = 0;
};

struct ChannelPlan {
    std::vector<Assignment> settings;  // what the rows taken set, to be assigned in this order
    std::vector<RefusedCell> refused;  // every refused cell, in file order
    std::vector<RefusedCell> warnings; // what was changed to fit (a name cut), rows taken only
    int rowsTaken = 0;                 // rows whose settings are in `settings`
    int rowsRefused = 0;               // rows with a refused cell
    bool fileRefused = false;          // the file as a whole: nothing can be taken from it
};

// Reads a plan in our layout (a "Channel" column or our other columns) or in CHIRP's (a
// "Location" column) and checks every cell as the window checks its field. Blank rows and
// comment lines ("#...") are skipped. Without skipInvalid, `settings` is empty when anything
// is refused.
ChannelPlan readChannelPlan(std::string_view csv, const PlanOptions& options = {});

// One line per row left out, with its first refused cell: "第3行已跳过: 第4列(RxMHz) ...".
std::vector<std::string> skippedRows(const ChannelPlan& plan);

}  // namespace tq
