#include "programming/plan_cells.h"

#include <algorithm>
#include <charconv>
#include <unordered_map>

#include "settings/catalogue.h"

namespace tq::plan {
namespace {

constexpr std::int64_t kUnitsPerMhz = 10000;  // the window's frequencies count 100 Hz
constexpr int kFirstTone = 2, kLastTone = 52, kFirstDcs = 54, kLastDcs = 136, kInvertedOffset = 84;

bool allDigits(std::string_view s) {
    return !s.empty() && s.find_first_not_of("0123456789") == std::string_view::npos;
}

// A decimal number with at most wholeDigits before its dot and places after it (more only as
// trailing zeros), counted in units of its last place: "88.50" with 1 place is 885.
std::optional<std::int64_t> fixedPoint(std::string_view s, std::size_t wholeDigits, std::size_t places) {
    const std::size_t dot = s.find('.');
    const std::string_view whole = s.substr(0, dot);
    std::string_view part = dot == std::string_view::npos ? std::string_view() : s.substr(dot + 1);
    if (!allDigits(whole) || whole.size() > wholeDigits || (dot != std::string_view::npos && !allDigits(part)))
        return std::nullopt;
    while (part.size() > places && part.back() == '0') part.remove_suffix(1);
    if (part.size() > places) return std::nullopt;
    std::int64_t value = 0;
    std::from_chars(whole.data(), whole.data() + whole.size(), value);
    for (std::size_t i = 0; i < places; ++i) value = value * 10 + (i < part.size() ? part[i] - '0' : 0);
    return value;
}

// "88.5", "88", "88.50" in tenths of a hertz.
std::optional<int> tenthsOf(std::string_view hz) {
    const auto tenths = fixedPoint(hz, 4, 1);
    return tenths ? std::optional<int>(static_cast<int>(*tenths)) : std::nullopt;
}

const std::unordered_map<int, int>& toneItems() {
    static const auto items = [] {
        std::unordered_map<int, int> m;  // tenths -> item
        const auto& list = subAudioItems();
        for (int i = kFirstTone; i <= kLastTone; ++i) {
            const std::string_view text = list[static_cast<std::size_t>(i)];  // "5--79.7Hz"
            const std::size_t from = text.find("--") + 2;
            if (auto t = tenthsOf(text.substr(from, text.size() - from - 2))) m.emplace(*t, i);
        }
        return m;
    }();
    return items;
}

const std::unordered_map<std::string, int>& dcsItems() {
    static const auto items = [] {
        std::unordered_map<std::string, int> m;  // "023" -> item
        const auto& list = subAudioItems();
        for (int i = kFirstDcs; i <= kLastDcs; ++i) m.emplace(list[static_cast<std::size_t>(i)].substr(0, 3), i);
        return m;
    }();
    return items;
}

}  // namespace

std::optional<std::int64_t> unitsOf(std::string_view mhz) { return fixedPoint(mhz, 5, 4); }  // 4 places: 100 Hz

bool blank(const CsvRecord& record) {
    return std::all_of(record.begin(), record.end(), [](const std::string& cell) { return cell.empty(); });
}

std::string mhzOf(std::int64_t units) {
    std::string fraction = std::to_string(units % kUnitsPerMhz);
    fraction.insert(0, 4 - fraction.size(), '0');
    return std::to_string(units / kUnitsPerMhz) + "." + fraction;
}

std::optional<std::string> unitsOfMhz(std::string_view mhz) {
    if (mhz.empty()) return std::string();
    const auto units = unitsOf(mhz);
    if (!units) return std::nullopt;
    return std::to_string(*units);
}

std::string mhzOfUnits(std::string_view units) {
    if (units.empty()) return {};
    std::int64_t v = 0;
    std::from_chars(units.data(), units.data() + units.size(), v);
    return mhzOf(v < 0 ? 0 : v);
}

std::optional<int> toneItem(std::string_view hz) {
    const auto tenths = tenthsOf(hz);
    if (!tenths) return std::nullopt;
    auto it = toneItems().find(*tenths);
    if (it == toneItems().end()) return std::nullopt;
    return it->second;
}

std::optional<int> dcsItem(std::string_view code, bool inverted) {
    if (!allDigits(code) || code.size() > 3) return std::nullopt;
    std::string padded(code);
    padded.insert(0, 3 - padded.size(), '0');
    auto it = dcsItems().find(padded);
    if (it == dcsItems().end()) return std::nullopt;
    return it->second + (inverted ? kInvertedOffset : 0);
}

void Cells::refuse(std::size_t record, std::size_t column, std::string_view value, std::string rule) {
    RefusedCell cell;
    cell.row = static_cast<int>(record + 1);
    cell.column = column == kWholeRow ? 0 : static_cast<int>(column + 1);
    if (column < header_.size()) cell.header = header_[column];
    cell.value = value;
    cell.rule = std::move(rule);
    plan_.refused.push_back(std::move(cell));
}

std::optional<std::string> Cells::set(std::string_view name, std::string_view value, std::size_t record,
                                      std::size_t column, std::optional<std::string_view> written) {
    const ParamKey* key = findParamKey(name);
    InputCheck check = key ? checkInput(*key, value) : InputCheck{std::nullopt, "没有这个设置项"};
    if (!check.value) {
        refuse(record, column, written.value_or(value), std::move(check.rule));
        return std::nullopt;
    }
    plan_.settings.push_back({key, *check.value});
    return check.value;
}

std::optional<std::string> Cells::set(int n, std::string_view prefix, std::string_view value, std::size_t record,
                                      std::size_t column, std::optional<std::string_view> written) {
    return set(memberName(prefix, n), value, record, column, written);
}

std::optional<int> channelNumber(Cells& cells, std::string_view value, std::size_t record, std::size_t column,
                                 std::size_t (&firstRecord)[kChannels + 1]) {
    int n = 0;
    auto [end, ec] = std::from_chars(value.data(), value.data() + value.size(), n);
    if (value.empty() || ec != std::errc() || end != value.data() + value.size() || n < 1 || n > kChannels) {
        cells.refuse(record, column, value, "1到32之间的信道号");
        return std::nullopt;
    }
    if (firstRecord[n] != 0) {
        cells.refuse(record, column, value, "信道" + std::to_string(n) + "已在第" +
                                                std::to_string(firstRecord[n] + 1) + "行");
        return std::nullopt;
    }
    firstRecord[n] = record;
    return n;
}

ChannelPlan Cells::done() {
    if (!plan_.refused.empty()) plan_.settings.clear();
    return std::move(plan_);
}

}  // namespace tq::plan
