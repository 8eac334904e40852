// The terminal's loaders: a new DSP program in 68-byte cells, and the font library and the
// three pictures in sequenced frames. What comes in is checked against the protocol and kept
// in Terminal::received.
#include <string>

#include "sim/handlers.h"
#include "sim/terminal.h"

namespace tq::sim {
namespace {

using namespace std::string_view_literals;

// The DSP header and every DSP cell are 68 bytes: four bytes of number and length, then 64 bytes
// of payload space.
constexpr std::size_t kDspFrame = 68;
constexpr std::int64_t kDspPiece = 64;
constexpr std::string_view kMarker = "\x78\x56\x34\x12"sv;
// The answer to the last cell: 'E' and two zero bytes.
constexpr std::string_view kDone = "E\0\0"sv;
constexpr std::size_t kFullFrame = 128;
// Indexed by the kind digit 0..3 of "D_HZK".
constexpr std::string_view kKindNames[] = {"font", "boot", "off", "wallpaper"};

// Refusal codes the loader answers a broken transfer with ('E', then the code's two bytes).
constexpr char kBadHeader = 1, kCellOutOfOrder = 2, kBadCell = 3;

// Little-endian, with the first byte lowest: "\x34\x12" gives 0x1234.
std::uint32_t le(std::string_view bytes) {
    std::uint32_t v = 0;
    for (std::size_t i = bytes.size(); i-- > 0;) v = v << 8 | static_cast<std::uint8_t>(bytes[i]);
    return v;
}

// The record the start handler opened last; every later step appends to it.
Received& current(Terminal& t) { return t.received.back(); }

// The sender broke the protocol: keep the first such fault, and the loader stops listening.
void broken(Terminal& t, std::string what) {
    // Only the first fault is kept. No further expectData follows, so nothing more is taken in.
    if (current(t).fault.empty()) current(t).fault = std::move(what);
}

void refuse(Terminal& t, char code, std::string what) {
    broken(t, std::move(what));
    // The reply is 'E', a zero byte, then the code.
    t.reply(std::string{'E', '\0', code});
}

void dspCell(Terminal& t, std::string_view cell);

void expectDspCell(Terminal& t) {
    // Each cell's fault key carries its number, as in "DSP_CELL3".
    t.expectData(kDspFrame, "DSP_CELL", &dspCell, "DSP_CELL" + std::to_string(t.upload.next));
}

void dspHeader(Terminal& t, std::string_view header) {
    // Layout: the marker in bytes 0..3, zeros in 4..59, the size in 60..63 and the cell count in
    // 64..67. The count must equal size divided by 64, rounded up, so size 130 needs 3 cells.
    const auto size = static_cast<std::int32_t>(le(header.substr(60, 4)));
    const auto cells = static_cast<std::int32_t>(le(header.substr(64, 4)));
    const bool zeros = header.substr(4, 56).find_first_not_of('\0') == std::string_view::npos;
    if (!header.starts_with(kMarker) || !zeros || size < 0 ||
        cells != size / kDspPiece + (size % kDspPiece != 0 ? 1 : 0))
        return refuse(t, kBadHeader, "header");
    t.upload.size = size;
    t.upload.cells = cells;
    t.reply("O");
    // A size of 0 means 0 cells, so the transfer is complete right after "O".
    if (cells == 0) current(t).complete = true;
    else expectDspCell(t);
}

void dspCell(Terminal& t, std::string_view cell) {
    Upload& u = t.upload;
    const std::string where = "cell " + std::to_string(u.next);
    // A cell carries the low 16 bits of its number, so numbering wraps after cell 65535.
    if (le(cell.substr(0, 2)) != static_cast<std::uint32_t>(u.next & 0xFFFF))
        return refuse(t, kCellOutOfOrder, where + ": number " + std::to_string(le(cell.substr(0, 2))));
    const bool last = u.next == u.cells - 1;
    // All cells hold 64 bytes except the last, which holds the rest. With size 130 and 3 cells,
    // the last holds 130 - 128 = 2 bytes.
    const auto length = static_cast<std::size_t>(last ? u.size - kDspPiece * (u.cells - 1) : kDspPiece);
    const std::string_view fill = cell.substr(4 + length);
    // Byte 2 must give the payload length and byte 3 must be zero. Every byte after the payload
    // must also be zero.
    if (static_cast<std::uint8_t>(cell[2]) != length || cell[3] != '\0' ||
        fill.find_first_not_of('\0') != std::string_view::npos)
        return refuse(t, kBadCell, where + ": length or fill");
    current(t).bytes.append(cell.substr(4, length));
    ++u.next;
    // Cells before the last are answered "O" and the next one is awaited; the last is answered
    // with kDone.
    if (!last) {
        t.reply("O");
        return expectDspCell(t);
    }
    current(t).complete = true;
    t.reply(kDone);
}

void frameHead(Terminal& t, std::string_view head);

void expectFrameHead(Terminal& t) { t.expectData(2, "D_FRAME_HEAD", &frameHead); }

// Sequence bytes are compared as uint8, so they wrap at 256. After heads with sequence s, s+1 and
// s+2, the expected sequence is s+3, and the end frame must begin with s+4.
void endFrame(Terminal& t, std::string_view frame) {
    // Two above the last data frame, whose own number is one below the next expected.
    if (static_cast<std::uint8_t>(frame[0]) != static_cast<std::uint8_t>(t.upload.sequence + 1) || frame[1] != '\0')
        return broken(t, "end frame");
    current(t).complete = true;
}

// A full frame is answered "O" and the next head is awaited.
void fullFrame(Terminal& t, std::string_view data) {
    current(t).bytes.append(data);
    ++t.upload.next;
    t.reply("O");
    expectFrameHead(t);
}

// A short frame gets no answer; it ends the data and only the two-byte end frame may follow.
void shortFrame(Terminal& t, std::string_view data) {
    current(t).bytes.append(data);
    ++t.upload.next;
    t.expectData(2, "D_END", &endFrame);
}

void frameHead(Terminal& t, std::string_view head) {
    Upload& u = t.upload;
    const std::string where = "frame " + std::to_string(u.next);
    const auto sequence = static_cast<std::uint8_t>(head[0]);
    const auto length = static_cast<std::uint8_t>(head[1]);
    // A wrong sequence byte or a length over 128 stops the loader without a reply.
    if (sequence != u.sequence) return broken(t, where + ": sequence byte " + std::to_string(sequence));
    if (length > kFullFrame) return broken(t, where + ": length " + std::to_string(length));
    ++u.sequence;
    // A zero length counts as an empty last frame, which goes straight to the end frame.
    if (length == 0) return shortFrame(t, {});
    // Exactly 128 bytes means a full frame; 1 to 127 means the last frame.
    t.expectData(length, "D_FRAME", length == kFullFrame ? &fullFrame : &shortFrame,
                 "D_FRAME" + std::to_string(u.next));
}

void downloadDigit(Terminal& t, std::string_view digit) {
    // The echo must be the digit the terminal sent, and the answer is one higher. For kind 2
    // ("off") the terminal sent '3', expects '3' back and answers '4'.
    if (digit[0] != '1' + t.upload.kind) return broken(t, "handshake digit");
    t.reply(std::string(1, static_cast<char>('2' + t.upload.kind)));
    expectFrameHead(t);
}

}  // namespace

void startDspUpdate(Terminal& t, std::string_view) {
    // The record is opened first, so every later step has a record to append to.
    t.received.emplace_back().what = "dsp";
    t.upload = Upload{};
    t.reply("D");
    t.expectData(kDspFrame, "DSP_HEAD", &dspHeader);
}

// "D_HZK%d\r": the kind's digit plus one, then the sender's echo of it.
void startDownload(Terminal& t, std::string_view kind) {
    // Anything but a single digit 0..3 is ignored: no record is opened and no answer is sent.
    if (kind.size() != 1 || kind[0] < '0' || kind[0] > '3') return;
    t.upload = Upload{};
    t.upload.kind = kind[0] - '0';
    t.received.emplace_back().what = kKindNames[t.upload.kind];
    t.reply(std::string(1, static_cast<char>('1' + t.upload.kind)));
    t.expectData(1, "D_HZK_DIGIT", &downloadDigit);
}

}  // namespace tq::sim
