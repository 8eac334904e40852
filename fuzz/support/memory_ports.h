#pragma once
// Serial ports in memory, for fuzzing: every call returns at once and nothing waits.
#include <algorithm>
#include <cstring>
#include <memory>
#include <string>

#include "link/serial_link.h"
#include "sim/terminal.h"
#include "support/fuzz_input.h"

namespace tq::fuzz {

// A terminal that answers as the fuzz input says. Each read takes a choice from the input:
// silence, part of the count asked, the whole count (bytes the input lacks read as 0), or the
// whole count of one repeated byte. Writes go through whole until the write the input named
// at the start, which the line cuts short; after it the line takes nothing.
class ScriptedPort : public SerialPort {
public:
    explicit ScriptedPort(FuzzInput& input) : input_(input), cutAt_(input.byte()) {}

    void purgeReceive() override {}

    std::size_t write(std::span<const std::uint8_t> bytes, const WriteTimeouts&) override {
        ++writes_;
        if (cutAt_ == 0 || writes_ < cutAt_) return bytes.size();
        return writes_ == cutAt_ ? bytes.size() / 2 : 0;
    }

    std::size_t read(std::span<std::uint8_t> buffer, const ReadTimeouts&) override {
        std::fill(buffer.begin(), buffer.end(), 0);
        switch (input_.byte() % 4) {
            case 0: return 0;
            case 1: return copy(buffer.first(input_.below(buffer.size() + 1)));
            case 2: copy(buffer); return buffer.size();
            default: std::fill(buffer.begin(), buffer.end(), input_.byte()); return buffer.size();
        }
    }

private:
    std::size_t copy(std::span<std::uint8_t> out) {
        const std::string_view bytes = input_.take(out.size());
        std::memcpy(out.data(), bytes.data(), bytes.size());
        return bytes.size();
    }

    FuzzInput& input_;
    unsigned cutAt_;
    unsigned writes_ = 0;
};

// The simulated terminal behind a port in memory: what is written goes to it, what it answers
// is there to read at once.
class SimulatorPort : public SerialPort {
public:
    explicit SimulatorPort(sim::Terminal& terminal) : terminal_(terminal) {}

    void purgeReceive() override { pending_.clear(); }

    std::size_t write(std::span<const std::uint8_t> bytes, const WriteTimeouts&) override {
        terminal_.receive(bytes);
        for (const sim::Emit& e : terminal_.takeOutput()) pending_ += e.bytes;
        return bytes.size();
    }

    std::size_t read(std::span<std::uint8_t> buffer, const ReadTimeouts&) override {
        const std::size_t n = std::min(buffer.size(), pending_.size());
        std::memcpy(buffer.data(), pending_.data(), n);
        pending_.erase(0, n);
        return n;
    }

private:
    sim::Terminal& terminal_;
    std::string pending_;
};

// An opener that gives every open a port from `make`; with it, a link's waits need not sleep.
template <class Make>
SerialLink::Opener memoryOpener(Make make) {
    return [make](const std::string&, OpenFailure& failure) -> std::unique_ptr<SerialPort> {
        failure = {};
        return make();
    };
}

inline void noWait(int) {}

}  // namespace tq::fuzz
