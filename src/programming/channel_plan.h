#pragma once
// The 32 channels as a plan a spreadsheet can keep: a UTF-8 CSV file with a header row and one
// row a channel. Reading also takes the column layout that CHIRP exports.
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

struct RefusedCell {
    int row = 0;     // as a spreadsheet numbers rows: the header is row 1
    int column = 0;  // from 1; 0 when the whole row is meant
    std::string header, value, rule;
};

// "第3行第4列 (RxMHz) "400.0120": 输入频率错误" (in English "row 3, column 4 (RxMHz) ...")
std::string describe(const RefusedCell& cell);

struct ChannelPlan {
    std::vector<Assignment> settings;  // what the plan sets, to be assigned in this order
    std::vector<RefusedCell> refused;  // every cell the window would refuse
};

// Reads a plan in our layout (a "Channel" column) or in CHIRP's (a "Location" column) and
// checks every cell as the window checks its field. Only the columns present are set; a row
// of empty cells is skipped. When anything is refused, `settings` is empty.
ChannelPlan readChannelPlan(std::string_view csv);

}  // namespace tq
