#pragma once
// Faults the simulated terminal can be told to make, per command.
//
// A fault names the command it spoils either by its key (the command-table row: "FL_E",
// "GetVersion", "R24C00001000", "W24C00001000", "W24C_DATA" for the 4096 data bytes of a
// write, "W_FLASH", "TEST", "GAIN", "BA", "LA", "BER_REPORT" for each bit-error report) or by
// the exact command text ("FL_E7" for sector 7 only, "GAIN2"). The loaders' steps have keys of
// their own: "DSP_UPDATE", "DSP_HEAD" (the header frame), "DSP_CELL" or "DSP_CELL<n>" (cell n,
// from 0), "D_HZK" or "D_HZK<k>", "D_HZK_DIGIT" (the sender's echo of the digit), "D_FRAME" or
// "D_FRAME<n>" (full data frame n, from 0).
#include <optional>
#include <string>
#include <string_view>

namespace tq::sim {

enum class FaultKind {
    Silence,       // the command is ignored: no effect, no answer
    WrongAck,      // the first byte of the answer is off by one ("O" -> "P", "3" -> "4")
    LongLine,      // n bytes starting "TQ" and no carriage return instead of the answer
    WrongVersion,  // text + "\r" instead of the answer
    ShortReply,    // only the first n bytes of the answer, then silence
    AckOnRead,     // n-1 other bytes before the answer, so it comes on the n-th read
    Disconnect,    // the first n bytes of the answer, then the line hangs up
    Delay,         // the answer n milliseconds late
    Refuse,        // 'E' and the code n as two bytes, low byte first, instead of the answer
    Reply,         // text instead of the answer
    StoreChanged,  // data bytes are stored with byte n changed (W24C_DATA); the answer is as usual
};

struct Fault {
    std::string command;
    FaultKind kind = FaultKind::Silence;
    int n = 0;
    std::string text;
    int times = -1;  // how many more commands it spoils; -1 = all
};

// "KEY:KIND[=ARG][@TIMES]", kinds: silence, wrong-ack, long-line[=N], wrong-version[=TEXT],
// short=N, ack-on=N, disconnect=N, delay=MS, refuse=CODE (0..65535), reply=TEXT,
// store-changed=N. nullopt when the text does not parse.
std::optional<Fault> parseFault(std::string_view text);

// The answer as the fault spoils it.
std::string applyFault(const Fault& fault, std::string_view answer);

}  // namespace tq::sim
