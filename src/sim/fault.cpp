/*
 * Parses fault specifications and applies a fault to a terminal answer. Parsing splits the key off
 * at the first colon, the count at the last '@' and the argument at the first '='. It then looks
 * the kind name up in a table that gives its argument type, whether the argument is required, and
 * its defaults. applyFault only rewrites the answer bytes; for Delay and StoreChanged it leaves
 * them as they are.
 */
#include "sim/fault.h"

#include <algorithm>
#include <charconv>

namespace tq::sim {
namespace {

enum class Arg { None, Number, Text };

// One row per kind name. defaultN and defaultText fill the fault when no argument is given; a
// given argument replaces only the value that its type names.
struct KindRow {
    std::string_view name;
    FaultKind kind;
    Arg arg;
    bool required;  // the argument must be there
    int defaultN;
    std::string_view defaultText;
};

constexpr KindRow kKinds[] = {
    {"silence", FaultKind::Silence, Arg::None, false, 0, ""},
    {"wrong-ack", FaultKind::WrongAck, Arg::None, false, 0, ""},
    {"long-line", FaultKind::LongLine, Arg::Number, false, 300, ""},
    {"wrong-version", FaultKind::WrongVersion, Arg::Text, false, 0, "QT350 SIM"},
    {"short", FaultKind::ShortReply, Arg::Number, true, 0, ""},
    {"ack-on", FaultKind::AckOnRead, Arg::Number, true, 0, ""},
    {"disconnect", FaultKind::Disconnect, Arg::Number, true, 0, ""},
    {"delay", FaultKind::Delay, Arg::Number, true, 0, ""},
    {"refuse", FaultKind::Refuse, Arg::Number, true, 0, ""},
    {"reply", FaultKind::Reply, Arg::Text, true, 0, ""},
    {"store-changed", FaultKind::StoreChanged, Arg::Number, true, 0, ""},
};
// A refusal code has to fit in the two bytes applyFault sends.
constexpr int kLargestCode = 0xFFFF;

// Succeeds only when the whole text is a non-negative decimal that fits an int. "12x", "-1", ""
// and overflowing digits all fail.
bool toInt(std::string_view s, int& out) {
    auto [end, ec] = std::from_chars(s.data(), s.data() + s.size(), out);
    return ec == std::errc() && end == s.data() + s.size() && out >= 0;
}

}  // namespace

std::optional<Fault> parseFault(std::string_view text) {
    auto colon = text.find(':');
    // A missing colon or an empty key rejects the text.
    if (colon == std::string_view::npos || colon == 0) return std::nullopt;
    Fault f;
    f.command = std::string(text.substr(0, colon));
    std::string_view rest = text.substr(colon + 1);
    // The last '@' splits off the count, which must be a positive integer, so "@0" is rejected.
    // Without an '@' the count stays -1, meaning the fault spoils every command.
    if (auto at = rest.rfind('@'); at != std::string_view::npos) {
        if (!toInt(rest.substr(at + 1), f.times) || f.times == 0) return std::nullopt;
        rest = rest.substr(0, at);
    }
    std::string_view name = rest, arg;
    bool hasArg = false;
    // Only the first '=' splits, so a text argument may itself contain '='.
    if (auto eq = rest.find('='); eq != std::string_view::npos) {
        name = rest.substr(0, eq);
        arg = rest.substr(eq + 1);
        hasArg = true;
    }
    for (const KindRow& k : kKinds) {
        if (k.name != name) continue;
        f.kind = k.kind;
        f.n = k.defaultN;
        f.text = k.defaultText;
        // Without an argument, required kinds fail and the others keep their defaults.
        // "GAIN:long-line" gives n 300.
        if (!hasArg) return k.required ? std::nullopt : std::optional(f);
        // A kind that takes no argument rejects one, as in "FL_E:silence=3".
        if (k.arg == Arg::None) return std::nullopt;
        if (k.arg == Arg::Text) f.text = arg;
        if (k.arg == Arg::Number && !toInt(arg, f.n)) return std::nullopt;
        // With "refuse=70000" the code is over 0xFFFF and the text is rejected.
        if (k.kind == FaultKind::Refuse && f.n > kLargestCode) return std::nullopt;
        return f;
    }
    // Reached only when the kind name is not in the table.
    return std::nullopt;
}

std::string applyFault(const Fault& fault, std::string_view answer) {
    std::string out(answer);
    switch (fault.kind) {
        case FaultKind::Silence: return {};
        case FaultKind::WrongAck:
            // Only the first byte changes; an empty answer stays empty.
            if (!out.empty()) out[0] = static_cast<char>(out[0] + 1);
            return out;
        case FaultKind::LongLine: {
            std::string line = "TQ";
            // Never shorter than 2, so "TQ" always stays. With n 300 the line is "TQ" and 298 'x'.
            line.resize(static_cast<std::size_t>(std::max(fault.n, 2)), 'x');
            return line;
        }
        case FaultKind::WrongVersion: return fault.text + "\r";
        case FaultKind::ShortReply:
        case FaultKind::Disconnect:
            // For these two kinds the answer is only cut here. An n at or above the answer's
            // length keeps the whole answer.
            return out.substr(0, std::min(out.size(), static_cast<std::size_t>(fault.n)));
        case FaultKind::AckOnRead:
            // Prefixes n-1 dots: n 3 on "O" gives "..O", and n 0 or 1 adds none.
            return std::string(static_cast<std::size_t>(std::max(fault.n - 1, 0)), '.') + out;
        case FaultKind::Delay:
        case FaultKind::StoreChanged: return out;
        case FaultKind::Refuse:
            // Low byte first: code 0x0102 gives 'E', 0x02, 0x01.
            return {'E', static_cast<char>(fault.n & 0xFF), static_cast<char>(fault.n >> 8)};
        case FaultKind::Reply: return fault.text;
    }
    // Reached only for a value outside the enumerators, which leaves the answer unchanged.
    return out;
}

}  // namespace tq::sim
