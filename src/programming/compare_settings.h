#pragma once
// "对比...": what differs between the settings in hand and a parameter file or backup image the
// person chooses, or the terminal; the lines `tq350 diff OTHER SETTINGS` prints, the other side's
// values before the arrow and the settings' after it.
#include <optional>
#include <string>
#include <string_view>

#include "programming/terminal_context.h"

namespace tq {

inline constexpr std::string_view kCompareFilter = "参数文件或备份映像(*.ini;*.img)|*.ini;*.img";

struct Comparison {
    std::string heading;  // what was compared, and whether anything differs (a shown text)
    std::string lines;    // differenceLines(); empty when both sides are the same
};

// Asks for the file. nullopt when none was chosen or it could not be taken (the reason shown).
std::optional<Comparison> compareWithFile(TerminalContext& ctx);
// Reads the terminal as the read button does, changing no setting. nullopt when the read
// failed (its message shown).
std::optional<Comparison> compareWithTerminal(TerminalContext& ctx);

}  // namespace tq
