// The simulated terminal as a module of its own (sim.js), for the page's demonstration
// terminal and the browser tests: the page's port writes into it and reads what it emits. It
// knows the wire only, as on the desktop.
#include <emscripten.h>

#include <algorithm>
#include <cstdint>
#include <string>
#include <vector>

#include "programming/demo_memory.h"
#include "sim/fault.h"
#include "sim/terminal.h"

namespace {

tq::sim::Terminal& terminal() {
    static tq::sim::Terminal t;
    return t;
}

std::vector<tq::sim::Emit>& pending() {
    static std::vector<tq::sim::Emit> emits;
    return emits;
}

std::string& kept() {
    static std::string text;
    return text;
}

}  // namespace

extern "C" {

// A fresh terminal: the demonstration memory and version line, or the plain simulator's.
EMSCRIPTEN_KEEPALIVE void sim_reset(int demo) {
    terminal() = demo ? tq::sim::Terminal(tq::demoVersion()) : tq::sim::Terminal();
    if (demo) {
        const tq::TerminalMemory memory = tq::demoMemory();
        for (std::size_t s = 0; s < memory.size(); ++s)
            std::copy(memory[s].begin(), memory[s].end(), terminal().memory.sectors[s].begin());
    }
    pending().clear();
}

// A fault as `tq350 sim --fault` takes it ("R24C00001000:silence@1"); 0 when it does not parse.
EMSCRIPTEN_KEEPALIVE int sim_add_fault(const char* text) {
    const auto fault = tq::sim::parseFault(text);
    if (!fault) return 0;
    terminal().addFault(*fault);
    return 1;
}
EMSCRIPTEN_KEEPALIVE void sim_clear_faults() { terminal().clearFaults(); }

// Bytes from the line; then sim_take tells how many emits the terminal answers with.
EMSCRIPTEN_KEEPALIVE void sim_receive(const std::uint8_t* bytes, int count) {
    terminal().receive(std::span(bytes, static_cast<std::size_t>(count)));
}
EMSCRIPTEN_KEEPALIVE int sim_take() {
    pending() = terminal().takeOutput();
    return static_cast<int>(pending().size());
}
EMSCRIPTEN_KEEPALIVE const std::uint8_t* sim_emit_bytes(int i) {
    return reinterpret_cast<const std::uint8_t*>(pending()[static_cast<std::size_t>(i)].bytes.data());
}
EMSCRIPTEN_KEEPALIVE int sim_emit_size(int i) { return static_cast<int>(pending()[static_cast<std::size_t>(i)].bytes.size()); }
EMSCRIPTEN_KEEPALIVE int sim_emit_delay(int i) {
    return static_cast<int>(pending()[static_cast<std::size_t>(i)].delay.count());
}
EMSCRIPTEN_KEEPALIVE int sim_emit_hang_up(int i) { return pending()[static_cast<std::size_t>(i)].hangUp ? 1 : 0; }

// Output of the terminal's own accord (bit-error reports): its period in ms, or -1.
EMSCRIPTEN_KEEPALIVE int sim_stream_period() {
    const auto period = terminal().streamPeriod();
    return period ? static_cast<int>(period->count()) : -1;
}
EMSCRIPTEN_KEEPALIVE void sim_tick() { terminal().tick(); }

// The terminal's memory, sector by sector (4096 bytes each), to look at and to set.
EMSCRIPTEN_KEEPALIVE std::uint8_t* sim_sector(int sector) {
    return terminal().memory.sectors[static_cast<std::size_t>(std::clamp(sector, 0, 7))].data();
}
// Every token received so far, one a line.
EMSCRIPTEN_KEEPALIVE const char* sim_log() {
    kept().clear();
    for (const std::string& token : terminal().log) kept() += token + "\n";
    return kept().c_str();
}
EMSCRIPTEN_KEEPALIVE int sim_flushes() { return terminal().flushes; }

}  // extern "C"
