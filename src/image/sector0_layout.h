#pragma once
// The settings block (sector 0) as one table of fields. The same table drives decoding and
// encoding; its rows stand in the order a read fills the settings.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace tq::layout {

enum class Code : std::uint8_t {
    Value,           // spin edit, track bar, list index or check box: the integer itself
    Frequency,       // channel frequency; 0 shows as the empty text
    FrequencyPoint,  // test-page frequency point; 0 shows as "0"
    Individual,      // individual number code
    Group,           // group number code in the scheme CB_SMess selects
    Tone,            // custom sub-audio tone
    Dcs,             // custom DCS code
    Colour,          // colour code, bits 3-0 of its byte
    Number16,        // a number held as text; 0 shows as "0"
    Text,            // fixed text field of `width` bytes
    // Time of the last write: filled by every write from the clock, never decoded.
    Year,
    Month,
    Day,
    Hour,
    Minute,
};

struct Field {
    std::string_view name;  // setting, or the family prefix; empty for the time of write
    Code code = Code::Value;
    int offset = 0;          // of the first member
    int width = 1;           // bytes
    std::uint8_t mask = 0;   // bits inside a one-byte field; 0 = the whole field
    bool inverted = false;   // check box stored as 1 = not checked
    bool calibration = false;  // test-page value: written only when asked
    // Family: members first .. first + count - 1, member i at offset + stride * (i - first).
    int first = 0;
    int count = 0;  // 0 = a single setting
    int stride = 0;
    // Family rows next to each other with the same group number are filled member by member
    // (all fields of channel 1, then of channel 2, ...).
    int group = 0;

    bool isFamily() const { return count > 0; }
    int members() const { return count > 0 ? count : 1; }
    int offsetOf(int index) const { return offset + stride * (index - first); }
    std::string memberName(int index) const;  // the name itself for a single setting
    bool isClock() const { return code >= Code::Year; }
};

// Every field of sector 0, in read order.
const std::vector<Field>& sector0Fields();

// Calls fn(field, index) for every member of every field in table order; the rows of one group
// are visited member by member.
template <class Fn>
void forEachMember(const std::vector<Field>& table, Fn&& fn) {
    for (std::size_t i = 0; i < table.size();) {
        std::size_t end = i + 1;
        if (table[i].group != 0)
            while (end < table.size() && table[end].group == table[i].group) ++end;
        for (int k = 0; k < table[i].members(); ++k)
            for (std::size_t r = i; r < end; ++r) fn(table[r], table[r].first + k);
        i = end;
    }
}

}  // namespace tq::layout
