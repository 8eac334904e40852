/*
 * Turns the EUserLabel text into the terminal's "LA" label command and writes it, showing a
 * message box for every outcome. boardLabelCommand cuts, checks, pads and hex-encodes the bytes;
 * writeBoardLabel checks the port, sends the command and waits for the '0' acknowledgement.
 */
#include "testpage/board_label.h"

#include <cstdio>

#include "link/exchange.h"
#include "testpage/test_mode.h"

namespace tq {
namespace {

constexpr std::size_t kLabelBytes = 10;
constexpr char kWritten = '0';

}  // namespace

std::optional<std::string> boardLabelCommand(const GbkText& label) {
    std::string bytes = label.cut(kLabelBytes).bytes();
    for (char c : bytes)
        if (static_cast<unsigned char>(c) > 0x7F) return std::nullopt;
    // Zero padding makes the command always 20 hex digits: "AB" becomes "LA4142" plus sixteen '0's
    // and "\r".
    bytes.resize(kLabelBytes, '\0');
    std::string command = "LA";
    for (char c : bytes) {
        char hex[3];
        std::snprintf(hex, sizeof hex, "%02X", static_cast<unsigned char>(c));
        command += hex;
    }
    return command + "\r";
}

bool writeBoardLabel(TerminalContext& ctx) {
    if (!testPortOpen(ctx)) {
        ctx.shell.message(Icon::Error, kErrorCaption, kNotInTestState);
        return false;
    }
    const std::optional<std::string> command = boardLabelCommand(ctx.model.text("EUserLabel"));
    if (!command) {
        ctx.shell.message(Icon::Error, kErrorCaption, kLabelNotAscii);
        return false;
    }
    SendCommand(ctx.link, *command);
    if (!ExpectAck(ctx.link, kWritten)) {
        ctx.shell.message(Icon::Error, kErrorCaption, "写入失败");
        return false;
    }
    ctx.shell.message(Icon::Information, kInfoCaption, "写入成功");
    return true;
}

}  // namespace tq
