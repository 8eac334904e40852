#include "sim/command_table.h"

#include "sim/handlers.h"

namespace tq::sim {

using namespace std::string_view_literals;

std::span<const CommandRow> commandTable() {
    static constexpr CommandRow rows[] = {
        // Wake-up preambles: "Q" 0x91 for reading, then '\r' too for writing.
        {"Q\x91"sv, Match::Exact, "WAKE", &wakeUp},
        {"GetVersion", Match::Exact, "GetVersion", &sendVersion},
        {"\x91GetVersion"sv, Match::Exact, "GetVersion", &sendVersion},
        {"FL_E", Match::Prefix, "FL_E", &selectSector},
        {"R24C00001000", Match::Exact, "R24C00001000", &readSector},
        {"W24C00001000", Match::Exact, "W24C00001000", &writeSector},
        {"W_FLASH", Match::Exact, "W_FLASH", &flashSector},
        {"FLUSH", Match::Exact, "FLUSH", &flush},
        {"\x91S_Mess"sv, Match::Exact, "S_Mess", &startMessage},
        {"DSP_UPDATE", Match::Exact, "DSP_UPDATE", &startDspUpdate},
        {"D_HZK", Match::Prefix, "D_HZK", &startDownload},
    };
    return rows;
}

const CommandRow* findCommand(std::string_view token) {
    const CommandRow* best = nullptr;
    for (const CommandRow& row : commandTable()) {
        if (row.match == Match::Exact && token == row.pattern) return &row;
        if (row.match == Match::Prefix && token.starts_with(row.pattern) &&
            (!best || row.pattern.size() > best->pattern.size()))
            best = &row;
    }
    return best;
}

}  // namespace tq::sim
