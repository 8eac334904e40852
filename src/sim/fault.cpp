#include "sim/fault.h"

#include <algorithm>
#include <charconv>

namespace tq::sim {
namespace {

struct KindRow {
    std::string_view name;
    FaultKind kind;
    bool needsNumber;  // the argument is a number and must be there
    int defaultN;
};

constexpr KindRow kKinds[] = {
    {"silence", FaultKind::Silence, false, 0},
    {"wrong-ack", FaultKind::WrongAck, false, 0},
    {"long-line", FaultKind::LongLine, false, 300},
    {"wrong-version", FaultKind::WrongVersion, false, 0},
    {"short", FaultKind::ShortReply, true, 0},
    {"ack-on", FaultKind::AckOnRead, true, 0},
    {"disconnect", FaultKind::Disconnect, true, 0},
    {"delay", FaultKind::Delay, true, 0},
    {"store-changed", FaultKind::StoreChanged, true, 0},
};

bool toInt(std::string_view s, int& out) {
    auto [end, ec] = std::from_chars(s.data(), s.data() + s.size(), out);
    return ec == std::errc() && end == s.data() + s.size() && out >= 0;
}

}  // namespace

std::optional<Fault> parseFault(std::string_view text) {
    auto colon = text.find(':');
    if (colon == std::string_view::npos || colon == 0) return std::nullopt;
    Fault f;
    f.command = std::string(text.substr(0, colon));
    std::string_view rest = text.substr(colon + 1);
    if (auto at = rest.rfind('@'); at != std::string_view::npos) {
        if (!toInt(rest.substr(at + 1), f.times) || f.times == 0) return std::nullopt;
        rest = rest.substr(0, at);
    }
    std::string_view name = rest, arg;
    bool hasArg = false;
    if (auto eq = rest.find('='); eq != std::string_view::npos) {
        name = rest.substr(0, eq);
        arg = rest.substr(eq + 1);
        hasArg = true;
    }
    for (const KindRow& k : kKinds) {
        if (k.name != name) continue;
        f.kind = k.kind;
        f.n = k.defaultN;
        if (k.kind == FaultKind::WrongVersion) {
            f.text = hasArg ? std::string(arg) : "QT350 SIM";
        } else if (hasArg) {
            if (!toInt(arg, f.n)) return std::nullopt;
        } else if (k.needsNumber) {
            return std::nullopt;
        }
        return f;
    }
    return std::nullopt;
}

std::string applyFault(const Fault& fault, std::string_view answer) {
    std::string out(answer);
    switch (fault.kind) {
        case FaultKind::Silence: return {};
        case FaultKind::WrongAck:
            if (!out.empty()) out[0] = static_cast<char>(out[0] + 1);
            return out;
        case FaultKind::LongLine: {
            std::string line = "TQ";
            line.resize(static_cast<std::size_t>(std::max(fault.n, 2)), 'x');
            return line;
        }
        case FaultKind::WrongVersion: return fault.text + "\r";
        case FaultKind::ShortReply:
        case FaultKind::Disconnect:
            return out.substr(0, std::min(out.size(), static_cast<std::size_t>(fault.n)));
        case FaultKind::AckOnRead:
            return std::string(static_cast<std::size_t>(std::max(fault.n - 1, 0)), '.') + out;
        case FaultKind::Delay:
        case FaultKind::StoreChanged: return out;
    }
    return out;
}

}  // namespace tq::sim
