// The simulated terminal's loaders check what the sender does against the protocol.
#include <gtest/gtest.h>

#include "sim/terminal.h"

namespace tq::sim {
namespace {

using namespace std::string_literals;

// Appends the low `bytes` bytes of v, least significant first, each cast keeping only its low
// eight bits; for example le(0x0102, 2) gives "\x02\x01", and bytes above the count are dropped.
std::string le(std::uint32_t v, int bytes) {
    std::string out;
    for (int i = 0; i < bytes; ++i) out += static_cast<char>(v >> (8 * i));
    return out;
}

// Builds a 68-byte header: four fixed leading bytes, 56 zero bytes, then the stated size and the
// cell count as four little-endian bytes each.
std::string header(std::uint32_t size, std::uint32_t cells) {
    return "\x78\x56\x34\x12"s + std::string(56, '\0') + le(size, 4) + le(cells, 4);
}

// Builds a 68-byte cell: a two-byte number, a length byte, a zero byte, `length` 'p' bytes, then
// fill up to 64; callers keep length at most 64.
std::string cell(std::uint32_t number, std::size_t length, char fill = '\0') {
    return le(number, 2) + static_cast<char>(length) + '\0' + std::string(length, 'p') + std::string(64 - length, fill);
}

TEST(Loader, ATransferThatBreaksTheProtocolIsRefusedAndRecorded) {
    const struct {
        const char* name;
        std::string input;
        std::string answer;
        std::string fault;
    } cases[] = {
        {"wrong cell count", "DSP_UPDATE\r" + header(100, 1), "DE\0\x01"s, "header"},
        {"cells out of order", "DSP_UPDATE\r" + header(100, 2) + cell(1, 64), "DOE\0\x02"s, "cell 0: number 1"},
        {"fill after a short cell", "DSP_UPDATE\r" + header(100, 2) + cell(0, 64) + cell(1, 36, 'x'),
         "DOOE\0\x03"s, "cell 1: length or fill"},
        {"wrong digit echoed", "D_HZK1\r1", "2", "handshake digit"},
        {"wrong sequence byte", "D_HZK1\r2\x01\x80", "23", "frame 0: sequence byte 1"},
        {"end frame one above", "D_HZK0\r1\x00\x05hello\x01\x00"s, "12", "end frame"},
    };
    // A fresh Terminal for each case, so no received record or answer carries over into the next
    // case.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Terminal t;
        // The whole transfer goes in through a single receive call.
        t.receive({reinterpret_cast<const std::uint8_t*>(c.input.data()), c.input.size()});
        std::string out;
        for (const Emit& e : t.takeOutput()) out += e.bytes;
        EXPECT_EQ(out, c.answer);
        // Each broken transfer must leave exactly one record, which then must be marked incomplete
        // with the expected fault text.
        ASSERT_EQ(t.received.size(), 1u);
        EXPECT_FALSE(t.received[0].complete);
        EXPECT_EQ(t.received[0].fault, c.fault);
    }
}

}  // namespace
}  // namespace tq::sim
