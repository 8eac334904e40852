#pragma once
// What both channel plan layouts need: frequencies in MHz, sub-audio items by tone or DCS
// code, and one place that collects the checked settings and the refused cells.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "programming/channel_plan.h"
#include "text/csv.h"

namespace tq::plan {

inline constexpr int kChannels = 32;

// "400.0125" -> "4000125" (units of 100 Hz); nullopt for a text that is no such frequency
// (not a number, or finer than 100 Hz). The empty text stays empty.
std::optional<std::string> unitsOfMhz(std::string_view mhz);
// "4000125" -> "400.0125"; the empty text stays empty.
std::string mhzOfUnits(std::string_view units);
// MHz to units, and back, as numbers.
std::optional<std::int64_t> unitsOf(std::string_view mhz);
std::string mhzOf(std::int64_t units);

// A record whose cells are all empty (a spreadsheet's spare row).
bool blank(const CsvRecord& record);

// Sub-audio list items: a CTCSS tone in Hz ("88.5"), a DCS code ("023", inverted or not).
std::optional<int> toneItem(std::string_view hz);
std::optional<int> dcsItem(std::string_view code, bool inverted);

// Sub-audio items that take their value from the shared custom fields.
inline constexpr int kCustomTone = 53, kCustomDcs = 137, kCustomDcsInverted = 221;

class Cells {
public:
    explicit Cells(const CsvRecord& header) : header_(header) {}

    // The cell of a record (0-based, the header is record 0) and column (0-based) is refused
    // for rule; kWholeRow names the record alone.
    static constexpr std::size_t kWholeRow = static_cast<std::size_t>(-1);
    void refuse(std::size_t record, std::size_t column, std::string_view value, std::string rule);
    // Channel n's setting prefix+n from a UTF-8 value, checked as the window checks it: the
    // file value it stands as, or nullopt with the cell refused. A refusal shows the cell as
    // written, when the value was converted from it (MHz into the window's units).
    std::optional<std::string> set(int n, std::string_view prefix, std::string_view value, std::size_t record,
                                   std::size_t column, std::optional<std::string_view> written = std::nullopt);
    // A setting of its own (E_CTCSS, E_DCS).
    std::optional<std::string> set(std::string_view name, std::string_view value, std::size_t record,
                                   std::size_t column, std::optional<std::string_view> written = std::nullopt);
    bool anyRefused() const { return !plan_.refused.empty(); }

    ChannelPlan done();

private:
    const CsvRecord& header_;
    ChannelPlan plan_;
};

// A plan in CHIRP's column layout (the header holds "Location").
ChannelPlan readChirpPlan(const CsvTable& table);

// A channel number cell, 1 to 32, not given twice: firstRecord[n] is the record that gave n.
std::optional<int> channelNumber(Cells& cells, std::string_view value, std::size_t record, std::size_t column,
                                 std::size_t (&firstRecord)[kChannels + 1]);

}  // namespace tq::plan
