// The channels in the layout of CHIRP's generic CSV: its columns in the order CHIRP writes them,
// each value as CHIRP writes it, so that CHIRP's reader loads every row and reading the file
// back here gives the same channels.
#include <array>
#include <string>
#include <vector>

#include "programming/channel_plan.h"
#include "programming/plan_cells.h"
#include "programming/plan_values.h"
#include "settings/catalogue.h"
#include "settings/settings_model.h"
#include "text/csv.h"

namespace tq {
namespace {

enum Col { Location, Name, Frequency, Duplex, Offset, Tone, RTone, CTone, DtcsCode, DtcsPolarity, RxDtcsCode,
           CrossMode, Mode, TStep, Skip, Power, Comment, UrCall, Rpt1Call, Rpt2Call, DvCode, kCols };
constexpr std::array<std::string_view, kCols> kHeader = {
    "Location",     "Name",       "Frequency", "Duplex", "Offset", "Tone",    "rToneFreq",
    "cToneFreq",    "DtcsCode",   "DtcsPolarity", "RxDtcsCode", "CrossMode", "Mode",  "TStep",
    "Skip",         "Power",      "Comment",   "URCALL", "RPT1CALL", "RPT2CALL", "DVCODE"};

// Where the sub-audio applies (the work mode's items).
enum Work { BothWays, SendOnly, ReceiveOnly, Neither };

// The tone columns of a channel's sub-audio and work mode; false when CHIRP cannot hold them.
bool writeTones(const plan::SubAudio& sub, int work, std::array<std::string, kCols>& row) {
    if (sub.kind == plan::SubAudio::Other) return false;
    if (sub.kind == plan::SubAudio::None || work == Neither || work < 0) return true;  // no tone on the air
    if (sub.kind == plan::SubAudio::Tone) {
        row[RTone] = row[CTone] = plan::toneText(sub.tenths);
        row[Tone] = work == BothWays ? "TSQL" : work == SendOnly ? "Tone" : "Cross";
        if (work == ReceiveOnly) row[CrossMode] = "->Tone";
        return true;
    }
    row[DtcsCode] = row[RxDtcsCode] = sub.code;
    row[DtcsPolarity] = sub.inverted ? "RR" : "NN";
    row[Tone] = work == BothWays ? "DTCS" : "Cross";
    if (work == SendOnly) row[CrossMode] = "DTCS->";
    if (work == ReceiveOnly) row[CrossMode] = "->DTCS";
    return true;
}

}  // namespace

std::string exportChirpPlan(const SettingsModel& model, std::vector<std::string>& notes) {
    std::string csv = csvLine(std::vector<std::string>(kHeader.begin(), kHeader.end()));
    const std::string customTone = model.text("E_CTCSS").bytes(), customDcs = model.text("E_DCS").bytes();
    for (int n = 1; n <= plan::kChannels; ++n) {
        const std::int64_t tx = plan::hzOfUnits(model.text(memberName("Efreq", n)).bytes());
        const std::int64_t rx = plan::hzOfUnits(model.text(memberName("ERfreq", n)).bytes());
        if (tx == 0) continue;  // a channel not in use
        const std::string channel = "信道" + std::to_string(n);
        if (!model.checked(memberName("CB_A", n))) {
            notes.push_back(channel + "是数字信道, CHIRP的信道表没有数字信道, 未导出");
            continue;
        }
        if (rx == 0) {
            notes.push_back(channel + "没有接收频率, 未导出");
            continue;
        }
        std::array<std::string, kCols> row = {std::to_string(n), toUtf8(model.text(memberName("EChName", n))),
                                              plan::chirpMhz(rx), "", plan::chirpMhz(0), "", "88.5", "88.5", "023",
                                              "NN", "023", "Tone->Tone", "NFM", "12.50", "", "5.0W"};
        if (tx != rx) {
            row[Duplex] = tx > rx ? "+" : "-";
            row[Offset] = plan::chirpMhz(tx > rx ? tx - rx : rx - tx);
        }
        const auto sub = plan::subAudioOf(model.value(memberName("CB_CH", n)), customTone, customDcs);
        if (!writeTones(sub, model.value(memberName("CB_valid", n)), row)) {
            notes.push_back(channel + "的亚音频在CHIRP的信道表中无法表示, 未导出");
            continue;
        }
        if (!model.checked(memberName("CB_scan", n))) row[Skip] = "S";
        csv += csvLine(std::vector<std::string>(row.begin(), row.end()));
    }
    return csv;
}

}  // namespace tq
