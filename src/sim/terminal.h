#pragma once
// The device side of the wire protocol, written from the wire description alone.
//
// Bytes go in through receive(); what the terminal sends back comes out of takeOutput() as
// emits that the host writes to the line in order. Commands are ASCII lines ending in '\r';
// the wake-up preamble (..."Q" 0x91, no '\r') ends a token of its own. Each token is looked
// up in the command table (sim/command_table.h); unknown ones are logged and ignored, as a
// terminal ignores noise. A handler that wants raw bytes after its command (the 4096 data
// bytes of a write, a zero-ended text) asks for them with expectData / expectText.
#include <array>
#include <chrono>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "sim/fault.h"
#include "sim/received.h"
#include "sim/sector_memory.h"

namespace tq::sim {

inline constexpr std::string_view kDefaultVersion = "TQ350 SIM V2.31";

// What came after one "S_Mess" command: the called number as framed (a call's "A" or a
// hang-up's "B" at its end), and for a short message its text.
struct MessageFrames {
    std::string number;
    std::optional<std::string> text;
};

struct Emit {
    std::string bytes;
    std::chrono::milliseconds delay{0};  // before the first byte
    bool hangUp = false;                 // after the last byte
};

class Terminal {
public:
    explicit Terminal(std::string version = std::string(kDefaultVersion));

    // The wire.
    void receive(std::span<const std::uint8_t> bytes);
    std::vector<Emit> takeOutput();
    bool hungUp() const { return hungUp_; }

    // Set-up and inspection.
    void addFault(Fault fault) { faults_.push_back(std::move(fault)); }
    void clearFaults() { faults_.clear(); }
    SectorMemory memory;
    std::string version;
    std::vector<std::string> log;  // every token received, in order ("FL_E0", "Q\x91", ...)

    // For the command handlers.
    using DataFn = void (*)(Terminal&, std::string_view data);
    void reply(std::string_view bytes);  // spoiled by the fault of the running command
    // token, when given, lets a fault name one occurrence ("DSP_CELL3") besides the key.
    void expectData(std::size_t count, std::string key, DataFn then, std::string token = {});
    void expectText(char terminator, std::size_t longest, std::string key, DataFn then);
    // The fault of the running command, if it has one.
    const Fault* activeFault() const { return active_ ? &*active_ : nullptr; }

    // Output the terminal sends of its own accord (the bit-error reports): while a stream
    // runs, the host calls tick() every streamPeriod(); each tick's replies are spoiled by the
    // fault of the stream's key.
    using TickFn = void (*)(Terminal&);
    void startStream(std::chrono::milliseconds period, std::string key, TickFn produce);
    void stopStream() { stream_.reset(); }
    std::optional<std::chrono::milliseconds> streamPeriod() const;
    void tick();

    bool awake = false;               // a wake-up preamble has come
    int selected = -1;                // sector chosen by "FL_E%d\r", -1 for none
    std::optional<Sector> pending;    // written by "W24C00001000\r", stored by "W_FLASH\r"
    int pendingSector = -1;
    int flushes = 0;                  // "FLUSH\r" count
    std::vector<MessageFrames> messages;  // every called number received, in order
    std::vector<Received> received;   // every DSP program and download, the last one running
    Upload upload;                    // where the running one stands

    // Test mode, from "TEST\r" to the leave sequence, and what the test page reads.
    bool testMode = false;
    std::array<std::uint16_t, 5> gains{300, 301, 302, 303, 304};  // "GAIN%d\r", points 0..4
    std::uint16_t battery1 = 490, battery4 = 590;                  // "BA1\r", "BA4\r"
    std::string boardLabel;                                         // bytes of the last "LA...\r"
    std::uint32_t txFrequency = 0, rxFrequency = 0;                 // of the last "FRE...\r"
    std::uint16_t berValue = 123;              // the next bit-error report; each counts it up
    std::chrono::milliseconds berEvery{200};   // the reports' period after "BER1\r"

private:
    struct Expect {
        std::size_t count;
        std::optional<char> terminator;
        std::string key;
        DataFn then;
        std::string token;
    };
    void dispatch(const std::string& token);
    // Runs body with the fault for key or token applied to its replies; a silenced
    // command does not run at all.
    template <class Body>
    void run(std::string_view key, std::string_view token, Body body);

    std::string line_;
    std::optional<Expect> expect_;
    std::string data_;
    std::vector<Fault> faults_;
    std::optional<Fault> active_;
    struct Stream {
        std::chrono::milliseconds period;
        std::string key;
        TickFn produce;
    };
    std::optional<Stream> stream_;
    std::vector<Emit> out_;
    bool hungUp_ = false;
};

}  // namespace tq::sim
