#include "messaging/short_message.h"

#include <cstdint>
#include <optional>

#include "link/exchange.h"
#include "messaging/message_exchange.h"
#include "programming/transfer_scope.h"

namespace tq {
namespace {

constexpr std::string_view kMessageSent = "短信已发送";
constexpr std::string_view kCallDone = "呼叫完成";

// The port goes first, so that no timer tick finds it held while the box waits for the person.
bool finish(TerminalContext& ctx, Icon icon, std::string_view text) {
    ctx.link.CloseCommPort();
    const bool done = icon == Icon::Information;
    ctx.shell.message(icon, done ? kInfoCaption : kErrorCaption, text);
    return done;
}

std::optional<std::uint8_t> readOneByte(SerialLink& link) {
    std::uint8_t byte = 0;
    if (link.ReadBytes({&byte, 1}) != 1) return std::nullopt;
    return byte;
}

}  // namespace

Outgoing outgoingFor(std::string_view button) {
    return button == "BCall" ? Outgoing::Call : Outgoing::ShortMessage;
}

bool sendOutgoing(TerminalContext& ctx, Outgoing what) {
    const bool call = what == Outgoing::Call;
    TransferScope scope(ctx.shell, ctx.link);
    if (!ctx.link.OpenCommPort(ctx.shell, ctx.port)) return false;
    ctx.shell.setStatus(2, call ? "发起呼叫" : "发送短信");
    scope.failsAs(call ? "呼叫失败" : "短信发送失败");

    const Dialling dialled =
        sendCalledNumber(ctx.link, ctx.model.text("ECalledID"), call ? kPlaceCall : kBeforeMessage);
    if (dialled != Dialling::Ok) return finish(ctx, Icon::Error, diallingFailure(dialled));
    if (call) {
        scope.outcomeShown();
        ctx.shell.setStatus(2, kCallDone);
        return finish(ctx, Icon::Information, kCallDone);
    }

    SendCommandZ(ctx.link, textFrame(ctx.model.text("MShortMess")));
    const auto answer = readOneByte(ctx.link);
    if (!answer) return finish(ctx, Icon::Error, "终端无回应");
    if (*answer == 'o') {
        scope.outcomeShown();
        ctx.shell.setStatus(2, kMessageSent);
        return finish(ctx, Icon::Information, kMessageSent);
    }
    // "e", or any other byte: the terminal would not send to that number.
    scope.outcomeShown();  // the panel names the failure itself
    ctx.shell.setStatus(2, "被叫号码错误");
    return finish(ctx, Icon::Error, "被叫号错误");
}

}  // namespace tq
