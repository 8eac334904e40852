#pragma once
// The exchange a short message, a call from the PC and the call test share: the message
// command, then the called number; a short message's text follows it.
#include <cstddef>
#include <string>
#include <string_view>

#include "link/serial_link.h"
#include "text/gbk_text.h"

namespace tq {

inline constexpr std::size_t kCalledNumberBytes = 20;
inline constexpr std::size_t kShortMessageBytes = 80;

// What follows the called number: nothing before a short message, "A" to place a call, "B" to
// hang up.
inline constexpr std::string_view kBeforeMessage = "";
inline constexpr std::string_view kPlaceCall = "A";
inline constexpr std::string_view kHangUp = "B";

// The frames as sent before their zero byte: the first 20 bytes of the number and the action,
// the first 80 bytes of the text (line breaks as they stand, a double-byte character cut too).
std::string numberFrame(const GbkText& number, std::string_view action);
std::string textFrame(const GbkText& text);

enum class Dialling {
    Ok,            // "M" and "i" came: the terminal has the number
    NoConnection,  // no "M" after the message command
    NoAnswer,      // no "i" after the number
};

// 0x91 "S_Mess\r" / "M", then the number frame with its zero byte / "i".
[[nodiscard]] Dialling sendCalledNumber(SerialLink& link, const GbkText& number, std::string_view action);

// What the person is told when dialling failed: "终端未能接通" or "终端无回应" (empty for Ok).
std::string_view diallingFailure(Dialling outcome);

}  // namespace tq
