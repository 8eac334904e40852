// Channel plans in the column layout CHIRP exports: Location, Name, Frequency, Duplex, Offset,
// Tone, rToneFreq, cToneFreq, DtcsCode, DtcsPolarity, ... Only the frequencies, names and
// tones are taken; the other columns belong to radios of other kinds.
#include <algorithm>
#include <optional>

#include "programming/plan_cells.h"

namespace tq::plan {
namespace {

// The columns taken, by their header.
enum Col { Location, Name, Frequency, Duplex, Offset, Tone, RTone, CTone, DtcsCode, DtcsPolarity, kCols };
constexpr std::string_view kHeaders[kCols] = {"Location", "Name",      "Frequency", "Duplex",   "Offset",
                                              "Tone",     "rToneFreq", "cToneFreq", "DtcsCode", "DtcsPolarity"};
constexpr std::size_t kAbsent = static_cast<std::size_t>(-1);

// Work modes of the channel's sub-audio.
constexpr std::string_view kBothWays = "0", kTransmitOnly = "1";

class ChirpRow {
public:
    ChirpRow(Cells& cells, const CsvRecord& record, std::size_t r, const std::size_t (&at)[kCols])
        : cells_(cells), record_(record), r_(r), at_(at) {}

    std::string_view operator[](Col c) const {
        return at_[c] < record_.size() ? std::string_view(record_[at_[c]]) : std::string_view();
    }
    void refuse(Col c, std::string rule) const { cells_.refuse(r_, at_[c], (*this)[c], std::move(rule)); }
    // The value checked; a refusal names the cell as written.
    void set(int n, std::string_view prefix, std::string_view value, Col c) const {
        (void)cells_.set(n, prefix, value, r_, at_[c], (*this)[c]);
    }

    void frequencies(int n) const {
        const auto rx = unitsOf((*this)[Frequency]);
        if (!rx) return refuse(Frequency, "以MHz为单位的频率, 精确到100Hz");
        set(n, "ERfreq", std::to_string(*rx), Frequency);
        const std::string_view duplex = (*this)[Duplex];
        if (duplex.empty()) return set(n, "Efreq", std::to_string(*rx), Frequency);
        if (duplex == "off") return refuse(Duplex, "本终端没有只收不发的信道");
        const auto offset = unitsOf((*this)[Offset]);
        if (!offset) return refuse(Offset, "以MHz为单位的频率, 精确到100Hz");
        std::optional<std::int64_t> tx;
        if (duplex == "+") tx = *rx + *offset;
        else if (duplex == "-") tx = *rx - *offset;
        else if (duplex == "split") tx = *offset;
        else return refuse(Duplex, "只能是\"\"、\"+\"、\"-\"或\"split\"");
        if (*tx < 0) return refuse(Offset, "低于0 MHz");
        set(n, "Efreq", std::to_string(*tx), Offset);
    }

    // CHIRP's tone modes onto the one sub-audio item a channel has and where it applies.
    void tones(int n) const {
        const std::string_view mode = (*this)[Tone];
        if (mode.empty()) return set(n, "CB_CH", "0", Tone);
        if (mode == "Tone" || mode == "TSQL") {
            const Col freq = mode == "Tone" ? RTone : CTone;
            const auto item = toneItem((*this)[freq]);
            if (!item) return refuse(freq, "不是本终端亚音频列表中的频率");
            set(n, "CB_CH", std::to_string(*item), freq);
            return set(n, "CB_valid", mode == "Tone" ? kTransmitOnly : kBothWays, Tone);
        }
        if (mode == "DTCS") {
            const std::string_view polarity = (*this)[DtcsPolarity];
            if (!polarity.empty() && polarity != "NN" && polarity != "RR")
                return refuse(DtcsPolarity, "本终端收发只能用同一极性(NN或RR)");
            const auto item = dcsItem((*this)[DtcsCode], polarity == "RR");
            if (!item) return refuse(DtcsCode, "不是本终端亚音频列表中的DCS码");
            set(n, "CB_CH", std::to_string(*item), DtcsCode);
            return set(n, "CB_valid", kBothWays, Tone);
        }
        refuse(Tone, "本终端不支持(只能是\"\"、Tone、TSQL或DTCS)");
    }

private:
    Cells& cells_;
    const CsvRecord& record_;
    std::size_t r_;
    const std::size_t (&at_)[kCols];
};

}  // namespace

ChannelPlan readChirpPlan(const CsvTable& table) {
    const CsvRecord& header = table.records[0];
    Cells cells(header);
    std::size_t at[kCols];
    for (int c = 0; c < kCols; ++c) {
        auto it = std::find(header.begin(), header.end(), kHeaders[c]);
        at[c] = it == header.end() ? kAbsent : static_cast<std::size_t>(it - header.begin());
    }
    if (at[Frequency] == kAbsent) cells.refuse(0, Cells::kWholeRow, "", "没有Frequency列");
    if (cells.anyRefused()) return cells.done();

    std::size_t firstRecord[kChannels + 1] = {};
    for (std::size_t r = 1; r < table.records.size(); ++r) {
        const CsvRecord& record = table.records[r];
        if (blank(record)) continue;
        const ChirpRow row(cells, record, r, at);
        const auto n = channelNumber(cells, row[Location], r, at[Location], firstRecord);
        if (!n) continue;
        if (at[Name] != kAbsent) row.set(*n, "EChName", row[Name], Name);
        row.frequencies(*n);
        if (at[Tone] != kAbsent) row.tones(*n);
    }
    return cells.done();
}

}  // namespace tq::plan
