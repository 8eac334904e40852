/*
 * Leave-field checks for settings, plus conversions for frequency fields and the call password. A
 * setting name finds its rule in kExitChecks, either by exact name or by prefix plus a numeric
 * index. exitVerdict turns the field text into a verdict without side effects. onFieldExit then
 * shows that verdict's message through the shell and writes any replacement back into the model.
 */
#include "image/field_checks.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <memory>
#include <random>
#include <string>

#include "image/field_codes.h"
#include "settings/settings_model.h"
#include "shell/shell.h"

namespace tq {
namespace {

enum class Rule { Frequency, UserNumber, CallNumber, ColourCode, KeyLockTime, Tone, CallPassword };

// With family set, name is a prefix that must be followed by an index of digits; otherwise it must
// equal the setting name.
struct ExitCheck {
    std::string_view name;  // the setting, or a family prefix
    bool family;
    Rule rule;
};

constexpr std::array kExitChecks{
    ExitCheck{"Efreq", true, Rule::Frequency},
    ExitCheck{"ERfreq", true, Rule::Frequency},
    ExitCheck{"Etxfreq0", false, Rule::Frequency},
    ExitCheck{"Erxfreq0", false, Rule::Frequency},
    ExitCheck{"E_txf", true, Rule::Frequency},
    ExitCheck{"E_rxf", true, Rule::Frequency},
    ExitCheck{"Euser_id", false, Rule::UserNumber},
    ExitCheck{"IndStart", false, Rule::CallNumber},
    ExitCheck{"IndEnd", false, Rule::CallNumber},
    ExitCheck{"GrpStart", false, Rule::CallNumber},
    ExitCheck{"GrpEnd", false, Rule::CallNumber},
    ExitCheck{"EGroup", true, Rule::CallNumber},
    ExitCheck{"EHGrp", true, Rule::CallNumber},
    ExitCheck{"E_dyna", false, Rule::CallNumber},
    ExitCheck{"E_CC", true, Rule::ColourCode},
    ExitCheck{"EKeyLockTime", false, Rule::KeyLockTime},
    ExitCheck{"E_CTCSS", false, Rule::Tone},
    ExitCheck{"EPassW", false, Rule::CallPassword},
};

constexpr std::string_view kWrongFrequency = "输入频率错误";
constexpr std::string_view kUserNumberRange = "用户编号在1和14009999之间";
constexpr std::string_view kKeyLockRange = "取值范围为15到999";
constexpr std::string_view kToneRange = "取值应小于255";

constexpr std::int64_t kAllOnes24 = 16777215;
constexpr std::size_t kCallPasswordBytes = 32;

bool matches(const ExitCheck& c, std::string_view name) {
    if (!c.family) return name == c.name;
    // A family needs at least one character after its prefix, and every one must be a digit:
    // "Efreq12" matches, while "Efreq" and "Efreq1a" do not.
    if (name.size() <= c.name.size() || name.substr(0, c.name.size()) != c.name) return false;
    std::string_view index = name.substr(c.name.size());
    return std::all_of(index.begin(), index.end(), [](char ch) { return ch >= '0' && ch <= '9'; });
}

const ExitCheck* exitCheckOf(std::string_view name) {
    // The table is searched in order and the first matching entry decides.
    const auto check = std::find_if(kExitChecks.begin(), kExitChecks.end(),
                                    [&](const ExitCheck& c) { return matches(c, name); });
    return check == kExitChecks.end() ? nullptr : &*check;
}

// For example, 4301250 passes (4301250 = 125 × 34410, within 300000..16777215), while 299875 and
// 4301251 are refused.
bool frequencyStands(std::int64_t v) {
    // Beyond 24 bits the stored code would be another frequency altogether.
    return v == 0 || (v >= 300000 && v <= kAllOnes24 && v % 125 == 0);
}

bool numberInRange(std::int64_t v, std::int64_t lowest) {
    // 16777215 is accepted as well as the range, so 14009999 and 16777215 pass but 14010000 is
    // refused.
    return (v >= lowest && v <= 14009999) || v == kAllOnes24;
}

}  // namespace

ExitVerdict exitVerdict(std::string_view name, const GbkText& text) {
    const ExitCheck* check = exitCheckOf(name);
    if (!check) return {};

    // The leading integer after any spaces, used by the integer rules; Tone reads the text as a
    // float, and CallPassword ignores this value.
    const std::int64_t v = codes::decimalValue(text.bytes());
    auto refuse = [](std::string_view message) { return ExitVerdict{ExitVerdict::Refused, message, {}}; };
    switch (check->rule) {
        case Rule::Frequency: {
            if (text.bytes().find('.') == std::string::npos) return frequencyStands(v) ? ExitVerdict{} : refuse(kWrongFrequency);
            // Typed in MHz: checked as its units, which the field then holds.
            const auto units = codes::unitsOfMhz(text.bytes());
            if (!units || !frequencyStands(codes::decimalValue(*units))) return refuse(kWrongFrequency);
            return {ExitVerdict::Completed, {}, GbkText(*units)};
        }
        case Rule::UserNumber:
            return numberInRange(v, 1) ? ExitVerdict{} : refuse(kUserNumberRange);
        case Rule::CallNumber:
            // Call numbers may be 0 where the user number starts at 1, yet both refusals show the
            // same message.
            return numberInRange(v, 0) ? ExitVerdict{} : refuse(kUserNumberRange);
        case Rule::ColourCode:
            // Silently replaced; a negative value (only from a file) is as wrong as 16.
            if (v < 0 || v > 15) return {ExitVerdict::Reset, {}, GbkText("0")};
            return {};
        case Rule::KeyLockTime:
            // The key-lock time is reset to 15 and the message is shown, but the focus is not sent
            // back.
            if (v < 15 || v > 999) return {ExitVerdict::Reset, kKeyLockRange, GbkText("15")};
            return {};
        case Rule::Tone:
            // Only an upper bound is checked; the value is read as a float in the C locale, so
            // "254.9" passes.
            return codes::singleValue(text.bytes()) <= 255.0f ? ExitVerdict{} : refuse(kToneRange);
        case Rule::CallPassword: {
            // The password is never refused: a short text is completed, and a text of 32 bytes or
            // more is accepted unchanged.
            GbkText completed = completedCallPassword(text);
            if (completed == text) return {};
            return {ExitVerdict::Completed, {}, std::move(completed)};
        }
    }
    return {};
}

bool onFieldExit(SettingsModel& model, Shell& shell, std::string_view name,
                 const std::function<void()>& refocus) {
    const ExitVerdict verdict = exitVerdict(name, model.text(name));
    if (verdict.outcome == ExitVerdict::Refused) {
        // A refusal leaves the model's text untouched; the focus is restored before the message so
        // the field holds it while the message is shown.
        if (refocus) refocus();
        shell.message(Icon::Error, kErrorCaption, verdict.message);
        return true;
    }
    // Reset may carry a message (key-lock time) or none (colour code); Completed never carries
    // one. Both write their replacement into the model.
    if (!verdict.message.empty()) shell.message(Icon::Error, kErrorCaption, verdict.message);
    if (verdict.replacement) model.setText(name, *verdict.replacement);
    return false;
}

bool isFrequencyField(std::string_view name) {
    const ExitCheck* check = exitCheckOf(name);
    return check && check->rule == Rule::Frequency;
}

GbkText typedFrequency(const GbkText& typed) {
    const auto units = codes::unitsOfMhz(typed.bytes());
    // Text that is not a well-formed MHz value, including digits without a dot, passes through
    // unchanged for the leave-field check to judge.
    return units ? GbkText(*units) : typed;
}

GbkText shownFrequency(const GbkText& units, bool inMhz) {
    const std::string& digits = units.bytes();
    if (!inMhz || digits.empty() || digits.size() > 8 || digits.find_first_not_of("0123456789") != std::string::npos)
        return units;
    // For example, "4301250" is shown as "430.1250".
    return GbkText(codes::mhzOfUnits(codes::decimalValue(digits)));
}

GbkText completedCallPassword(const GbkText& text) {
    std::string bytes = text.bytes();
    for (std::size_t i = bytes.size(); i < kCallPasswordBytes; ++i)
        bytes += static_cast<char>(0x30 + i);
    return GbkText(std::move(bytes));
}

RandomIndex systemRandomIndex() {
    // The engine is shared by every copy of the returned function, so copies continue one
    // sequence; n must be at least 1.
    auto engine = std::make_shared<std::mt19937>(std::random_device{}());
    return [engine](int n) { return std::uniform_int_distribution<int>(0, n - 1)(*engine); };
}

GbkText randomCallPassword(const RandomIndex& random) {
    constexpr int kPrintable = 0x7E - 0x20 + 1;  // 95
    std::string bytes;
    for (std::size_t i = 0; i < kCallPasswordBytes; ++i) {
        // The clamp keeps a RandomIndex that returns an out-of-range value inside the printable
        // range.
        const int r = std::clamp(random(kPrintable), 0, kPrintable - 1);
        bytes += static_cast<char>(0x20 + r);
    }
    return GbkText(std::move(bytes));
}

void fillRandomCallPassword(SettingsModel& model, const RandomIndex& random) {
    // Replaces the whole EPassW text without running its leave-field check; a 32-byte password
    // would pass it unchanged anyway.
    model.setText("EPassW", randomCallPassword(random));
}

}  // namespace tq
