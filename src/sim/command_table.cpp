/*
 * Keeps the simulated terminal's command rows and finds the row for a received token. An exact row
 * is returned as soon as it matches. Failing that, the prefix row with the longest pattern wins,
 * and the handler gets the rest of the token as its argument.
 */
#include "sim/command_table.h"

#include "sim/handlers.h"

namespace tq::sim {

using namespace std::string_view_literals;

std::span<const CommandRow> commandTable() {
    // The array is static, so the returned span stays valid for the whole run. Given "D_HZK2", the
    // prefixes "D_HZK" and "D" both match; the longer one wins, with argument "2". "DSP_UPDATE"
    // hits its exact row, even though the "D" prefix would also match.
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
        // Production test: the leave sequence is "QQ" 0x91, then the wake-up "Q" 0x91.
        {"TEST", Match::Exact, "TEST", &enterTest},
        {"QQ\x91"sv, Match::Exact, "LEAVE", &leaveTest},
        {"TXMD", Match::Exact, "TXMD", &quietTestCommand},
        {"TXAD", Match::Exact, "TXAD", &quietTestCommand},
        {"TXCTC", Match::Exact, "TXCTC", &quietTestCommand},
        {"TXDD", Match::Exact, "TXDD", &quietTestCommand},
        {"RXAD", Match::Exact, "RXAD", &quietTestCommand},
        {"TALK", Match::Exact, "TALK", &quietTestCommand},
        {"MUTE", Match::Exact, "MUTE", &quietTestCommand},
        {"MODED", Match::Exact, "MODED", &quietTestCommand},
        {"MODEA", Match::Exact, "MODEA", &quietTestCommand},
        {"EM1", Match::Exact, "EM1", &quietTestCommand},
        {"EM0", Match::Exact, "EM0", &quietTestCommand},
        {"FRE", Match::Prefix, "FRE", &setTestFrequencies},
        {"PWR", Match::Prefix, "PWR", &quietTestCommand},
        {"LM", Match::Prefix, "LM", &quietTestCommand},
        {"PH", Match::Prefix, "PH", &quietTestCommand},
        {"PPD", Match::Prefix, "PPD", &quietTestCommand},
        {"PPA", Match::Prefix, "PPA", &quietTestCommand},
        {"BF", Match::Prefix, "BF", &quietTestCommand},
        {"VR2", Match::Prefix, "VR2", &quietTestCommand},
        {"VR3", Match::Prefix, "VR3", &quietTestCommand},
        {"WV", Match::Prefix, "WV", &quietTestCommand},
        {"D", Match::Prefix, "D", &quietTestCommand},
        {"GAIN", Match::Prefix, "GAIN", &sendGain},
        {"BA", Match::Prefix, "BA", &sendBattery},
        {"BER1", Match::Exact, "BER1", &startBitErrorReports},
        {"BER0", Match::Exact, "BER0", &stopBitErrorReports},
        {"LA", Match::Prefix, "LA", &writeBoardLabel},
    };
    return rows;
}

// All rows are scanned, because the longest prefix can come after a shorter one, as "D_HZK" comes
// before "D" and "FRE" before "D".
const CommandRow* findCommand(std::string_view token) {
    const CommandRow* best = nullptr;
    for (const CommandRow& row : commandTable()) {
        // An exact match returns at once, even when a prefix row earlier in the table also
        // matches.
        if (row.match == Match::Exact && token == row.pattern) return &row;
        // The comparison is strictly greater, so of two equally long prefix rows the first one in
        // the table stays.
        if (row.match == Match::Prefix && token.starts_with(row.pattern) &&
            (!best || row.pattern.size() > best->pattern.size()))
            best = &row;
    }
    // This is nullptr when no row matches, as for an empty token or "XYZ".
    return best;
}

}  // namespace tq::sim
