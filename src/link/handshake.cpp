/*
 * Opens the port and checks that a terminal of the expected kind answers before a read or a write
 * transfer. The transfer picks one of two Variant records holding the notice text, the wake-up
 * preamble and the version query. Both failures after the port has opened go through fail, which
 * closes the notice and the port.
 */
#include "link/handshake.h"

#include <string>

#include "link/exchange.h"
#include "text/gbk_text.h"

namespace tq {
namespace {

struct Variant {
    std::string_view title;
    std::string_view label;
    std::string_view preamble;
    std::string_view query;
};

using namespace std::string_view_literals;

constexpr Variant kRead{"读取数据", "正在读取数据,请稍候...", "Q\x91"sv, "GetVersion\r"sv};
constexpr Variant kWrite{"写入数据", "正在写入数据,请稍候...", "Q\x91\r"sv, "\x91GetVersion\r"sv};

constexpr int kTestPagePauseMs = 500;

bool fail(Shell& shell, SerialLink& link, std::string_view text) {
    shell.progressClose();
    shell.message(Icon::Error, kErrorCaption, text);
    link.CloseCommPort();
    return false;
}

}  // namespace

bool Handshake(Shell& shell, SerialLink& link, std::string_view portName, Transfer transfer) {
    const Variant& v = transfer == Transfer::Read ? kRead : kWrite;
    // A read may be cancelled; a write may not (it would leave the terminal half written).
    showProgressNotice(shell, v.title, v.title, v.label, transfer == Transfer::Read ? Cancel::Offered : Cancel::NotOffered);

    if (!link.OpenCommPort(shell, portName)) {
        shell.progressClose();
        return false;
    }
    SendCommand(link, v.preamble);
    if (shell.testTabVisible()) link.WaitMs(kTestPagePauseMs);
    SendCommand(link, v.query);

    auto line = ReadReplyLine(link);
    if (!line) return fail(shell, link, "终端未能接通");
    // Any reply line that does not begin with TQ counts as the wrong terminal type, an empty line
    // included.
    if (!line->starts_with("TQ")) return fail(shell, link, "终端类型错误");
    shell.setStatus(1, toUtf8(GbkText(*line)));
    return true;
}

}  // namespace tq
