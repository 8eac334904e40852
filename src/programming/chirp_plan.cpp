// Channel plans in the layout of CHIRP's generic CSV, read as CHIRP's own reader reads them:
// the columns by their header, an absent column at CHIRP's default, "#" lines skipped, a row
// with fewer values than the header refused, a row without a frequency an empty channel. What
// a row means is then put on the terminal's channel: FM and NFM rows are analog channels, the
// tone modes and cross modes the terminal can express become its sub-audio item and work mode.
#include <algorithm>
#include <optional>

#include "programming/plan_cells.h"
#include "programming/plan_values.h"

namespace tq::plan {
namespace {

// The columns taken, by their header; CHIRP's other columns (TStep, Power, Comment, the D-STAR
// calls) have no setting here.
enum Col { Location, Name, Frequency, Duplex, Offset, Tone, RTone, CTone, DtcsCode, DtcsPolarity, RxDtcsCode,
           CrossMode, Mode, Skip, kCols };
constexpr std::string_view kHeaders[kCols] = {"Location",  "Name",     "Frequency",    "Duplex",     "Offset",
                                              "Tone",      "rToneFreq", "cToneFreq",   "DtcsCode",   "DtcsPolarity",
                                              "RxDtcsCode", "CrossMode", "Mode",       "Skip"};
constexpr std::size_t kAbsent = static_cast<std::size_t>(-1);

// CHIRP's values for a column a file does not have.
constexpr std::string_view kDefaults[kCols] = {"",    "",   "",    "",   "0.600000", "",    "88.5",
                                               "88.5", "023", "NN", "023", "Tone->Tone", "FM", ""};

// Work modes of the channel's sub-audio: where it applies.
constexpr std::string_view kBothWays = "0", kSendOnly = "1", kReceiveOnly = "2";

constexpr std::string_view kCrossModes[] = {"Tone->Tone", "DTCS->", "->DTCS", "Tone->DTCS",
                                            "DTCS->Tone", "->Tone", "DTCS->DTCS", "Tone->"};

class ChirpRow {
public:
    ChirpRow(Rows& rows, const CsvRecord& record, const std::size_t (&at)[kCols])
        : rows_(rows), record_(record), at_(at) {}

    std::string_view operator[](Col c) const {
        if (at_[c] == kAbsent) return kDefaults[c];
        return at_[c] < record_.size() ? std::string_view(record_[at_[c]]) : std::string_view();
    }
    void refuse(Col c, std::string rule) const { rows_.refuse(at_[c], (*this)[c], std::move(rule)); }

    // The receive frequency from Frequency, the transmit one as Duplex and Offset work it out.
    void frequencies(int n, std::int64_t rx) const {
        if (!rows_.setFrequency(n, "ERfreq", rx, at_[Frequency], (*this)[Frequency])) return;
        const std::string_view duplex = (*this)[Duplex];
        if (duplex.empty()) {
            (void)rows_.setFrequency(n, "Efreq", rx, at_[Frequency], (*this)[Frequency]);
            return;
        }
        if (duplex == "off") return refuse(Duplex, "本终端没有只收不发的信道");
        if (duplex != "+" && duplex != "-" && duplex != "split") return refuse(Duplex, "须为空、+、-、split或off");
        const auto offset = hzOf((*this)[Offset]);
        if (!offset) return refuse(Offset, "不是以MHz为单位的频率, 例如0.600000");
        if (duplex == "split") {
            (void)rows_.setFrequency(n, "Efreq", *offset, at_[Offset], (*this)[Offset]);
            return;
        }
        const std::int64_t tx = duplex == "+" ? rx + *offset : rx - *offset;
        // The Offset is what makes the transmit frequency wrong: the receive one stands.
        const std::string lead = "发射频率" + chirpMhz(std::max<std::int64_t>(tx, 0)) + " MHz";
        if (tx <= 0) return refuse(Offset, lead + ": " + frequencyFault(tx));
        (void)rows_.setFrequency(n, "Efreq", tx, at_[Offset], (*this)[Offset], lead);
    }

    void mode(int n) const {
        const std::string_view mode = (*this)[Mode];
        if (mode != "FM" && mode != "NFM") return refuse(Mode, "不是本终端的工作方式(只有FM和NFM的模拟信道)");
        (void)rows_.set(n, "CB_A", "1", at_[Mode], mode);
    }

    void skip(int n) const {
        const std::string_view skip = (*this)[Skip];
        if (skip != "" && skip != "S" && skip != "P") return refuse(Skip, "须为空、S或P");
        (void)rows_.set(n, "CB_scan", skip == "S" ? "0" : "1", at_[Skip], skip);
    }

    // CHIRP's tone modes onto the one sub-audio item a channel has and where it applies.
    void tones(int n) const {
        if (at_[CrossMode] != kAbsent && !std::count(std::begin(kCrossModes), std::end(kCrossModes), (*this)[CrossMode]))
            return refuse(CrossMode, "不是CHIRP的交叉方式");
        const std::string_view mode = (*this)[Tone];
        if (mode.empty()) return (void)rows_.set(n, "CB_CH", "0", at_[Tone], mode);
        if (mode == "Tone") return tone(n, RTone, kSendOnly);
        if (mode == "TSQL") return tone(n, CTone, kBothWays);
        if (mode == "DTCS") {
            const auto pol = polarity();
            if (!pol) return;
            if ((*pol)[0] != (*pol)[1]) return refuse(DtcsPolarity, "本终端收发只能用同一极性(NN或RR)");
            return dcs(n, DtcsCode, (*pol)[0] == 'R', kBothWays);
        }
        if (mode == "TSQL-R" || mode == "DTCS-R") return refuse(Tone, "本终端不支持" + std::string(mode));
        if (mode != "Cross") return refuse(Tone, "不是CHIRP的亚音频方式");
        cross(n);
    }

private:
    void cross(int n) const {
        const std::string_view cross = (*this)[CrossMode];
        if (cross == "Tone->") return tone(n, RTone, kSendOnly);
        if (cross == "->Tone") return tone(n, CTone, kReceiveOnly);
        if (cross == "Tone->Tone") {
            const auto sent = toneTenths((*this)[toneColumn(RTone)]);
            if (sent && toneTenths((*this)[toneColumn(CTone)]) && sent != toneTenths((*this)[toneColumn(CTone)]))
                return refuse(CrossMode, "本终端收发只能用同一个亚音频");
            return tone(n, CTone, kBothWays);
        }
        if (cross == "Tone->DTCS" || cross == "DTCS->Tone") return refuse(CrossMode, "本终端收发只能用同一个亚音频");
        const auto pol = polarity();
        if (!pol) return;
        if (cross == "DTCS->") return dcs(n, DtcsCode, (*pol)[0] == 'R', kSendOnly);
        if (cross == "->DTCS") return dcs(n, RxDtcsCode, (*pol)[1] == 'R', kReceiveOnly);
        // DTCS->DTCS
        if (!code(RxDtcsCode)) return refuse(RxDtcsCode, "不是DCS码(3位八进制数字, 例如023)");
        if (code(DtcsCode) && code(DtcsCode) != code(RxDtcsCode)) return refuse(CrossMode, "本终端收发只能用同一个亚音频");
        if ((*pol)[0] != (*pol)[1]) return refuse(DtcsPolarity, "本终端收发只能用同一极性(NN或RR)");
        dcs(n, DtcsCode, (*pol)[0] == 'R', kBothWays);
    }

    // CHIRP takes the one tone column a file has for both tones.
    Col toneColumn(Col c) const {
        const Col other = c == RTone ? CTone : RTone;
        return at_[c] == kAbsent && at_[other] != kAbsent ? other : c;
    }

    void tone(int n, Col c, std::string_view work) const {
        const Col cell = toneColumn(c);
        const auto tenths = toneTenths((*this)[cell]);
        if (!tenths || *tenths <= 500 || *tenths >= 3000) return refuse(cell, "不是亚音频频率(50到300 Hz, 例如88.5)");
        if (const auto item = toneItem(*tenths)) {
            (void)rows_.set(n, "CB_CH", std::to_string(*item), at_[cell], (*this)[cell]);
        } else {
            // A tone the list lacks goes to the one custom tone all channels share.
            rows_.claim("E_CTCSS", toneText(*tenths), at_[cell], (*this)[cell]);
            (void)rows_.set(n, "CB_CH", std::to_string(kCustomTone), at_[cell], (*this)[cell]);
        }
        (void)rows_.set(n, "CB_valid", work, at_[Tone], (*this)[Tone]);
    }

    // A DCS code as CHIRP reads one (a decimal number whose digits are the octal code).
    std::optional<std::string> code(Col c) const {
        const std::string_view v = (*this)[c];
        if (v.empty() || v.size() > 3 || v.find_first_not_of("01234567") != std::string_view::npos) return std::nullopt;
        return std::string(3 - v.size(), '0') + std::string(v);
    }

    void dcs(int n, Col c, bool inverted, std::string_view work) const {
        const auto digits = code(c);
        if (!digits) return refuse(c, "不是DCS码(3位八进制数字, 例如023)");
        if (const auto item = dcsItem(*digits, inverted)) {
            (void)rows_.set(n, "CB_CH", std::to_string(*item), at_[c], (*this)[c]);
        } else {
            // A code the list lacks goes to the one custom code all channels share.
            rows_.claim("E_DCS", *digits, at_[c], (*this)[c]);
            (void)rows_.set(n, "CB_CH", std::to_string(inverted ? kCustomDcsInverted : kCustomDcs), at_[c], (*this)[c]);
        }
        (void)rows_.set(n, "CB_valid", work, at_[Tone], (*this)[Tone]);
    }

    std::optional<std::string_view> polarity() const {
        const std::string_view pol = (*this)[DtcsPolarity];
        if (pol == "NN" || pol == "NR" || pol == "RN" || pol == "RR") return pol;
        refuse(DtcsPolarity, "须为NN、NR、RN或RR");
        return std::nullopt;
    }

    Rows& rows_;
    const CsvRecord& record_;
    const std::size_t (&at_)[kCols];
};

}  // namespace

ChannelPlan readChirpPlan(const CsvTable& table, std::size_t headerRecord, const PlanOptions& options) {
    const CsvRecord& header = table.records[headerRecord];
    Rows rows(header, options);
    std::size_t at[kCols];
    for (int c = 0; c < kCols; ++c) {
        auto it = std::find(header.begin(), header.end(), kHeaders[c]);
        at[c] = it == header.end() ? kAbsent : static_cast<std::size_t>(it - header.begin());
    }
    if (at[Frequency] == kAbsent) rows.refuseFile(headerRecord, kWholeRow, "", "没有Frequency列");
    if (rows.fileRefused()) return rows.done();

    for (std::size_t r = headerRecord + 1; r < table.records.size(); ++r) {
        const CsvRecord& record = table.records[r];
        if (blank(record) || comment(record)) continue;
        const ChirpRow row(rows, record, at);
        rows.begin(r);
        if (record.size() < header.size()) {
            rows.refuse(kWholeRow, {}, "值比第一行的列名少");
            rows.end();
            continue;
        }
        const auto rx = hzOf(row[Frequency]);
        if (rx && *rx == 0) {  // CHIRP's empty channel
            rows.drop();
            continue;
        }
        const auto n = rows.channel(row[Location], at[Location]);
        if (n) {
            if (!rx) row.refuse(Frequency, "不是以MHz为单位的频率, 例如146.520000");
            else row.frequencies(*n, *rx);
            rows.setName(*n, row[Name], at[Name]);
            row.tones(*n);
            row.mode(*n);
            row.skip(*n);
        }
        rows.end();
    }
    return rows.done();
}

}  // namespace tq::plan
