#pragma once
// What both channel plan layouts share: the rows, each taken whole or refused whole; the
// channel each goes to; the settings its cells give, checked as the window checks its fields;
// and the shared custom fields that rows claim.
#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "programming/channel_plan.h"
#include "text/csv.h"

namespace tq::plan {

inline constexpr int kChannels = 32;

// A record whose cells are all empty (a spreadsheet's spare row).
bool blank(const CsvRecord& record);
// A comment line: its first cell begins with "#", as CHIRP skips it.
bool comment(const CsvRecord& record);

class Rows {
public:
    Rows(const CsvRecord& header, const PlanOptions& options) : header_(header), options_(options) {}

    // The file as a whole is refused (at a record, or kNoRecord): nothing is taken from it.
    void refuseFile(std::size_t record, std::size_t column, std::string_view value, std::string rule);
    bool fileRefused() const { return plan_.fileRefused; }

    // A row is begun, given its cells, and ended: taken whole when none of its cells is refused.
    void begin(std::size_t record);
    // The channel of the row: its number cell (1 to 32, not given by an earlier row), or, when
    // renumbering, the channel after the rows taken so far. nullopt with the row refused.
    std::optional<int> channel(std::string_view cell, std::size_t column);
    // A cell of the row (kWholeRow: the row itself) is refused for rule.
    void refuse(std::size_t column, std::string_view value, std::string rule);
    bool refused() const { return !row_.refused.empty(); }
    // Channel n's setting prefix+n from a UTF-8 value, checked as the window checks it: the
    // file value it stands as, or nullopt with the cell refused. A refusal shows the cell as
    // written when the value was converted from it.
    std::optional<std::string> set(int n, std::string_view prefix, std::string_view value, std::size_t column,
                                   std::optional<std::string_view> written = std::nullopt);
    // The channel name, cut at a whole character with a warning when it is longer than its field.
    void setName(int n, std::string_view value, std::size_t column);
    // A frequency in Hz (0: none) into prefix+n after the raster check; a refusal names the cell
    // as written, after `lead` when the frequency was worked out from it.
    bool setFrequency(int n, std::string_view prefix, std::int64_t hz, std::size_t column, std::string_view written,
                      std::string_view lead = {});
    // The row needs the shared field (E_CTCSS, E_DCS) to hold value. One value serves every
    // channel: the first row taken that needs it sets it, a later row that needs another is
    // refused on the cell.
    void claim(std::string_view field, std::string value, std::size_t column, std::string_view written);
    // The row is taken, or counted refused.
    void end();
    // The row holds no channel (CHIRP's row without a frequency): neither taken nor refused.
    void drop() { row_ = {}; }

    ChannelPlan done();

private:
    struct Claim {
        std::string field, value, written;
        std::size_t column;
    };
    struct Row {
        std::size_t record = 0;
        std::vector<Assignment> settings;
        std::vector<RefusedCell> refused, warnings;
        std::vector<Claim> claims;
    };
    struct Given {
        std::string value;
        std::size_t record;
    };
    RefusedCell cell(std::size_t record, std::size_t column, std::string_view value, std::string rule) const;
    std::optional<std::string> setSetting(std::string_view name, std::string_view value, std::size_t column,
                                          std::optional<std::string_view> written);

    const CsvRecord& header_;
    PlanOptions options_;
    ChannelPlan plan_;
    Row row_;
    std::size_t firstRecord_[kChannels + 1] = {};  // the record that named channel n
    std::map<std::string, Given, std::less<>> given_;  // the shared fields rows set
};

// A plan in CHIRP's column layout (the header holds "Location"), from its header record on.
ChannelPlan readChirpPlan(const CsvTable& table, std::size_t headerRecord, const PlanOptions& options);

}  // namespace tq::plan
