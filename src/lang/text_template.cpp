/*
 * Splits a printf format once, in the constructor, into literal and conversion parts; match, fill,
 * conversionKinds and literals all walk that same parts_ list. Because of this, match's values
 * line up with conversions by position and can be handed to another template's fill. Matching
 * backtracks through the parts, and filling only concatenates them.
 */
#include "lang/text_template.h"

#include <cctype>

namespace tq {
namespace {

bool isDecimal(char c) { return c >= '0' && c <= '9'; }
bool isHex(char c) { return std::isxdigit(static_cast<unsigned char>(c)) != 0; }

// The conversion letter at format[i] (just after '%'), skipping flags, width and length; npos
// when the text there is no conversion.
std::size_t conversionEnd(std::string_view format, std::size_t i) {
    while (i < format.size() && std::string_view("-+ #0").find(format[i]) != std::string_view::npos) ++i;
    while (i < format.size() && isDecimal(format[i])) ++i;
    while (i < format.size() && std::string_view("hlzjt").find(format[i]) != std::string_view::npos) ++i;
    // "%02X" skips the flag 0 and the width 2 and stops at X, and "%zu" skips z. A precision such
    // as ".2", or a letter like f, gives npos.
    if (i < format.size() && std::string_view("sdiuxX").find(format[i]) != std::string_view::npos) return i;
    return std::string_view::npos;
}

char kindOf(char letter) {
    switch (letter) {
        case 's': return 's';
        case 'x':
        case 'X': return 'x';
        // Only d, i and u reach the default here.
        default: return 'd';
    }
}

}  // namespace

TextTemplate::TextTemplate(std::string_view format) {
    std::string literal;
    for (std::size_t i = 0; i < format.size(); ++i) {
        if (format[i] != '%') {
            literal += format[i];
            continue;
        }
        if (i + 1 < format.size() && format[i + 1] == '%') {
            literal += '%';
            ++i;
            continue;
        }
        const std::size_t end = conversionEnd(format, i + 1);
        // A '%' that starts no recognised conversion stays as literal text.
        if (end == std::string_view::npos) {
            literal += '%';
            continue;
        }
        // literal gathers plain characters, "%%" and stray '%' alike, so running literal text
        // forms one part; two adjacent conversions have no literal part between them.
        if (!literal.empty()) parts_.push_back({false, 0, std::move(literal)});
        literal.clear();
        parts_.push_back({true, kindOf(format[end]), {}});
        ++conversions_;
        i = end;
    }
    if (!literal.empty()) parts_.push_back({false, 0, std::move(literal)});
    // This counts bytes, so a Chinese character adds three.
    for (const Part& p : parts_) literalSize_ += p.literal.size();
}

std::string TextTemplate::conversionKinds() const {
    std::string kinds;
    for (const Part& p : parts_)
        if (p.conversion) kinds += p.kind;
    return kinds;
}

// The views point into parts_ and stay valid only while this template lives.
std::vector<std::string_view> TextTemplate::literals() const {
    std::vector<std::string_view> out;
    for (const Part& p : parts_)
        if (!p.conversion) out.emplace_back(p.literal);
    return out;
}

std::optional<std::vector<std::string>> TextTemplate::match(std::string_view text) const {
    // Every literal must occur somewhere: a quick no for most texts.
    for (const Part& p : parts_)
        if (!p.conversion && text.find(p.literal) == std::string_view::npos) return std::nullopt;
    std::vector<std::string> values;
    if (!matchFrom(0, text, values)) return std::nullopt;
    return values;
}

bool TextTemplate::matchFrom(std::size_t part, std::string_view rest, std::vector<std::string>& values) const {
    // Success only when every part is used and the text is used up too.
    if (part == parts_.size()) return rest.empty();
    const Part& p = parts_[part];
    if (!p.conversion) return rest.starts_with(p.literal) && matchFrom(part + 1, rest.substr(p.literal.size()), values);
    // The shortest value first; a number takes only its digits (and a leading minus sign).
    std::size_t least = 0;
    if (p.kind == 'd' && rest.starts_with('-')) least = 1;
    // %s starts from the empty value; a number needs at least one digit after an optional minus.
    // For "i=%d count = %d" against "i=12 count = 7", the value "1" fails on the next literal and
    // "12" succeeds.
    for (std::size_t n = p.kind == 's' ? 0 : least + 1; n <= rest.size(); ++n) {
        if (p.kind != 's') {
            const char c = rest[n - 1];
            if (!(p.kind == 'x' ? isHex(c) : isDecimal(c))) break;
        }
        values.emplace_back(rest.substr(0, n));
        if (matchFrom(part + 1, rest.substr(n), values)) return true;
        // Undoes this length before trying a longer one.
        values.pop_back();
    }
    return false;
}

std::string TextTemplate::fill(const std::vector<std::string>& values) const {
    std::string out;
    std::size_t next = 0;
    for (const Part& p : parts_) {
        if (!p.conversion) out += p.literal;
        else if (next < values.size()) out += values[next++];
    }
    return out;
}

}  // namespace tq
