/*
 * Builds the frames of the message exchange and runs its first half: the message command, then the
 * called number with its action, each answered by one byte; then gives the text shown for a failed
 * step.
 */
#include "messaging/message_exchange.h"

#include "link/exchange.h"

namespace tq {
namespace {

using namespace std::string_view_literals;

constexpr std::string_view kMessageCommand = "\x91S_Mess\r"sv;

}  // namespace

std::string numberFrame(const GbkText& number, std::string_view action) {
    // A 25-byte number keeps its first 20 bytes; with kPlaceCall the frame is those 20 bytes and
    // "A".
    return number.cut(kCalledNumberBytes).bytes() + std::string(action);
}

std::string textFrame(const GbkText& text) { return text.cut(kShortMessageBytes).bytes(); }

Dialling sendCalledNumber(SerialLink& link, const GbkText& number, std::string_view action) {
    SendCommand(link, kMessageCommand);
    if (!ExpectAck(link, 'M')) return Dialling::NoConnection;
    SendCommandZ(link, numberFrame(number, action));
    if (!ExpectAck(link, 'i')) return Dialling::NoAnswer;
    return Dialling::Ok;
}

std::string_view diallingFailure(Dialling outcome) {
    switch (outcome) {
        case Dialling::Ok: return {};
        case Dialling::NoConnection: return "终端未能接通";
        case Dialling::NoAnswer: return "终端无回应";
    }
    return {};
}

}  // namespace tq
