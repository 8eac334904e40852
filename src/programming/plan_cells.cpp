/*
 * Collects a channel plan from CSV records one row at a time. begin clears row_, and the cell
 * handlers add settings, warnings or refused cells to it. end then either commits the row to plan_
 * or moves its refusals there, and done hands the plan out. firstRecord_ and given_ carry state
 * across rows: the first record that names each channel, and the first value taken for each shared
 * field.
 */
#include "programming/plan_cells.h"

#include <algorithm>
#include <charconv>

#include "programming/plan_values.h"
#include "settings/catalogue.h"

namespace tq::plan {
namespace {

std::string_view trimmed(std::string_view s) {
    const std::size_t first = s.find_first_not_of(" \t");
    if (first == std::string_view::npos) return {};
    return s.substr(first, s.find_last_not_of(" \t") - first + 1);
}

}  // namespace

bool blank(const CsvRecord& record) {
    return std::all_of(record.begin(), record.end(), [](const std::string& cell) { return cell.empty(); });
}

// The '#' must be the first byte of the first cell; the cell is not trimmed first.
bool comment(const CsvRecord& record) { return !record.empty() && record[0].starts_with('#'); }

// The header names the column when it reaches that far; past the header's end the name is empty.
RefusedCell Rows::cell(std::size_t record, std::size_t column, std::string_view value, std::string rule) const {
    return refusedCell(record, column, column < header_.size() ? std::string_view(header_[column]) : std::string_view(),
                       value, std::move(rule));
}

void Rows::refuseFile(std::size_t record, std::size_t column, std::string_view value, std::string rule) {
    plan_.fileRefused = true;
    plan_.refused.push_back(cell(record, column, value, std::move(rule)));
}

void Rows::begin(std::size_t record) {
    row_ = {};
    row_.record = record;
}

std::optional<int> Rows::channel(std::string_view value, std::size_t column) {
    // Numbering from options_.first counts only taken rows, so a refused row uses up no channel.
    // With first 30, taken rows get 30, 31 and 32, and the next row is refused.
    if (options_.first > 0) {
        const int n = options_.first + plan_.rowsTaken;
        if (n <= kChannels) return n;
        refuse(kWholeRow, {}, "行已排到信道32, 这一行没有信道可放");
        return std::nullopt;
    }
    const std::string_view digits = trimmed(value);
    int n = 0;
    auto [end, ec] = std::from_chars(digits.data(), digits.data() + digits.size(), n);
    // The whole trimmed cell must parse as a base-10 integer from 1 to kChannels. " 7 " gives 7,
    // while "7a", "+7" and "" are refused.
    if (digits.empty() || ec != std::errc() || end != digits.data() + digits.size() || n < 1 || n > kChannels) {
        refuse(column, value, std::string(kChannelNumberRule));
        return std::nullopt;
    }
    // The first row that names a channel has it, whether or not that row is taken.
    if (firstRecord_[n] != 0) {
        // firstRecord_ holds 0 for a channel no row has named yet; the message adds 1 to the
        // record index.
        refuse(column, value,
               "信道" + std::to_string(n) + "已在第" + std::to_string(firstRecord_[n] + 1) + "行");
        return std::nullopt;
    }
    firstRecord_[n] = row_.record;
    return n;
}

void Rows::refuse(std::size_t column, std::string_view value, std::string rule) {
    row_.refused.push_back(cell(row_.record, column, value, std::move(rule)));
}

std::optional<std::string> Rows::setSetting(std::string_view name, std::string_view value, std::size_t column,
                                            std::optional<std::string_view> written) {
    const ParamKey* key = findParamKey(name);
    // A name with no parameter key is refused like a bad value. The written text, when given, is
    // what the refusal quotes.
    InputCheck check = key ? checkInput(*key, value) : InputCheck{std::nullopt, "不是参数"};
    if (!check.value) {
        refuse(column, written.value_or(value), std::move(check.rule));
        return std::nullopt;
    }
    row_.settings.push_back({key, *check.value});
    return check.value;
}

std::optional<std::string> Rows::set(int n, std::string_view prefix, std::string_view value, std::size_t column,
                                     std::optional<std::string_view> written) {
    return setSetting(memberName(prefix, n), value, column, written);
}

void Rows::setName(int n, std::string_view value, std::size_t column) {
    const std::string name = memberName("EChName", n);
    const SettingDef* def = catalogueEntry(name);
    const auto text = toGbkExact(value);
    // A name too long in GBK is cut on a whole character and taken with a warning, which is added
    // only if the cut name is accepted. A name with no exact GBK form skips this and is checked as
    // given.
    if (def && text && def->maxBytes > 0 && text->size() > static_cast<std::size_t>(def->maxBytes)) {
        const std::string cut = toUtf8(text->cutWhole(static_cast<std::size_t>(def->maxBytes)));
        if (set(n, "EChName", cut, column, value))
            row_.warnings.push_back(cell(row_.record, column, value,
                                         "名称超过" + std::to_string(def->maxBytes) + "字节, 已截为\"" + cut + "\""));
        return;
    }
    (void)set(n, "EChName", value, column);
}

bool Rows::setFrequency(int n, std::string_view prefix, std::int64_t hz, std::size_t column, std::string_view written,
                        std::string_view lead) {
    // Zero clears the field with empty text instead of going through the frequency check.
    if (hz == 0) return set(n, prefix, "", column, written).has_value();
    if (std::string fault = frequencyFault(hz); !fault.empty()) {
        refuse(column, written, lead.empty() ? fault : std::string(lead) + ": " + fault);
        return false;
    }
    return set(n, prefix, unitsOfHz(hz), column, written).has_value();
}

void Rows::claim(std::string_view field, std::string value, std::size_t column, std::string_view written) {
    row_.claims.push_back({std::string(field), std::move(value), std::string(written), column});
}

void Rows::end() {
    // The shared fields only for a row that stands otherwise, so a refused row claims nothing.
    for (const Claim& c : row_.claims) {
        if (refused()) {
            // A refused row claims nothing, but the value's own fault is still said.
            const ParamKey* key = findParamKey(c.field);
            if (InputCheck check = checkInput(*key, c.value); !check.value) refuse(c.column, c.written, check.rule);
            continue;
        }
        // Only the first taken row's value is set. A later row with the same value adds nothing;
        // one with another value is refused, quoting row 3 when record 2 gave it first.
        if (auto given = given_.find(c.field); given != given_.end()) {
            if (given->second.value != c.value)
                refuse(c.column, c.written,
                       "所有信道共用一个自定义值; 第" + std::to_string(given->second.record + 1) + "行已给出" +
                           given->second.value);
        } else {
            (void)setSetting(c.field, c.value, c.column, c.written);
        }
    }
    if (refused()) {
        ++plan_.rowsRefused;
        plan_.refused.insert(plan_.refused.end(), row_.refused.begin(), row_.refused.end());
    } else {
        ++plan_.rowsTaken;
        // given_ is updated only for taken rows, so a refused row's value never becomes the one
        // later rows must match.
        for (const Claim& c : row_.claims) given_.try_emplace(c.field, Given{c.value, row_.record});
        plan_.settings.insert(plan_.settings.end(), row_.settings.begin(), row_.settings.end());
        plan_.warnings.insert(plan_.warnings.end(), row_.warnings.begin(), row_.warnings.end());
    }
    row_ = {};
}

ChannelPlan Rows::done() {
    // Without skipInvalid, any refused cell empties the plan of settings and warnings. The
    // refusals and rowsRefused remain so they can still be reported.
    if (plan_.fileRefused || (!options_.skipInvalid && !plan_.refused.empty())) {
        plan_.settings.clear();
        plan_.warnings.clear();
        plan_.rowsTaken = 0;
    }
    return std::move(plan_);
}

}  // namespace tq::plan
