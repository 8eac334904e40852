#include <algorithm>
#include <charconv>
#include <string>

#include "sim/handlers.h"
#include "sim/terminal.h"

namespace tq::sim {
namespace {

std::string_view bytesOf(const Sector& s) {
    return {reinterpret_cast<const char*>(s.data()), s.size()};
}

void storeWritten(Terminal& t, std::string_view data) {
    Sector s;
    std::copy(data.begin(), data.end(), s.begin());
    // A flash cell that does not take its value: the sector keeps one byte changed.
    if (const Fault* f = t.activeFault(); f && f->kind == FaultKind::StoreChanged && f->n < static_cast<int>(s.size()))
        s[static_cast<std::size_t>(f->n)] ^= 0x01;
    t.pending = s;
    t.pendingSector = t.selected;
    t.reply("o");
}

}  // namespace

// "FL_E%d\r": the echo is 0x30 + n, whatever n is; only 0..7 select a sector.
void selectSector(Terminal& t, std::string_view number) {
    int n = 0;
    auto [end, ec] = std::from_chars(number.data(), number.data() + number.size(), n);
    if (number.empty() || ec != std::errc() || end != number.data() + number.size() || n < 0 ||
        n > 0xFF - '0')
        return;
    t.selected = n < kSectorCount ? n : -1;
    t.reply(std::string(1, static_cast<char>('0' + n)));
}

void readSector(Terminal& t, std::string_view) {
    if (t.selected >= 0) t.reply(bytesOf(t.memory.sectors[t.selected]));
}

void writeSector(Terminal& t, std::string_view) {
    if (t.selected < 0) return;
    t.reply("O");
    t.expectData(kSectorBytes, "W24C_DATA", &storeWritten);
}

// The written sector reaches the memory only here, as on a flash that is programmed last.
void flashSector(Terminal& t, std::string_view) {
    if (!t.pending) return;
    t.memory.sectors[t.pendingSector] = *t.pending;
    t.pending.reset();
    t.reply("O");
}

void flush(Terminal& t, std::string_view) { ++t.flushes; }

}  // namespace tq::sim
