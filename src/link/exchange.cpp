/*
 * Builds each exchange with the terminal from SerialLink reads and writes. A command is sent after
 * stale input is purged, and the answer is then read as one acknowledgement byte, a line ending in
 * a carriage return, or a block of fixed size.
 */
#include "link/exchange.h"

namespace tq {

bool SendCommand(SerialLink& link, std::string_view command) {
    // Purging first drops bytes left over from an earlier exchange, so the reply read next belongs
    // to this command.
    link.PurgeReceive();
    return link.WriteBytes(command) == command.size();
}

bool SendCommandZ(SerialLink& link, std::string_view command) {
    std::string bytes(command);
    bytes.push_back('\0');
    return SendCommand(link, bytes);
}

bool ExpectAck(SerialLink& link, char expected) {
    std::uint8_t byte = 0;
    return link.ReadBytes({&byte, 1}) == 1 && byte == static_cast<std::uint8_t>(expected);
}

std::optional<std::string> ReadReplyLine(SerialLink& link) {
    constexpr std::size_t kLongest = 255;
    std::string line;
    while (line.size() < kLongest) {
        std::uint8_t byte = 0;
        if (link.ReadBytes({&byte, 1}) != 1) return std::nullopt;
        if (byte == '\r') return line;
        line.push_back(static_cast<char>(byte));
    }
    return std::nullopt;
}

bool ReadBlock(SerialLink& link, std::span<std::uint8_t> buffer) {
    ReadTimeouts timeouts;
    timeouts.firstByte = link.blockFirstByteLimit();
    return link.ReadBytes(buffer, timeouts) == buffer.size();
}

}  // namespace tq
