#pragma once
// The steps every exchange with the terminal is made of.
//
// Commands are byte strings (ASCII ending in '\r', some with the byte 0x91). Note the sense of
// the results: ExpectAck and ReadBlock answer "did it come", true meaning yes.
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "link/serial_link.h"

namespace tq {

// Purge the receive side, then write the command without a terminating zero. True when every
// byte was written (most callers do not look: an answer that does not come says more).
bool SendCommand(SerialLink& link, std::string_view command);
// As SendCommand, with the terminating zero byte sent as well.
bool SendCommandZ(SerialLink& link, std::string_view command);

// One byte read; true only when exactly that byte came.
bool ExpectAck(SerialLink& link, char expected);

// Bytes up to a carriage return (not included). nullopt when a read brings nothing or 255
// bytes come without a carriage return.
std::optional<std::string> ReadReplyLine(SerialLink& link);

// Reads buffer.size() bytes; true only when all came. The first byte is waited for at most
// the link's block first-byte limit; after that a gap of 200 ms ends the read.
bool ReadBlock(SerialLink& link, std::span<std::uint8_t> buffer);

}  // namespace tq
