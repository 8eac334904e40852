// tq350 sms --to NUMBER TEXT [--com NAME] and tq350 call --to NUMBER [--com NAME]: the terminal
// sends a short message or places a call, as the window's "发送短信" and "呼叫" do. NUMBER is
// held to what the window's field lets a person type. TEXT (UTF-8 here) must fit a message
// whole in GBK: what the window would cut is refused here, before anything is sent.
#include <algorithm>
#include <cstdio>
#include <optional>

#include "cli/commands.h"
#include "cli/exit_codes.h"
#include "cli/terminal_session.h"
#include "messaging/message_exchange.h"
#include "messaging/short_message.h"
#include "settings/catalogue.h"
#include "settings/typing.h"

namespace tq::cli {
namespace {

// What ECalledID lets a person type: the dialling keys, at most its limit of them.
bool typableNumber(std::string_view number) {
    static const SettingDef& def = *catalogueEntry("ECalledID");
    return number.size() <= static_cast<std::size_t>(def.maxBytes) &&
           std::all_of(number.begin(), number.end(), [](char c) {
               return c != '\b' && acceptsKey(def, static_cast<unsigned char>(c));
           });
}

// Line breaks as the window's memo holds them: CR LF.
std::string withCrLf(std::string_view text) {
    std::string out;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] == '\n' && (i == 0 || text[i - 1] != '\r')) out.push_back('\r');
        out.push_back(text[i]);
    }
    return out;
}

// The text in GBK, or nullopt after saying why it cannot be sent whole.
std::optional<GbkText> messageText(std::string_view utf8) {
    auto text = toGbkExact(withCrLf(utf8));
    if (!text) {
        std::fprintf(stderr, "tq350 sms: TEXT has characters that GBK cannot hold\n");
        return std::nullopt;
    }
    if (text->size() > kShortMessageBytes) {
        std::fprintf(stderr,
                     "tq350 sms: TEXT is %zu bytes in GBK; a short message holds at most %zu bytes "
                     "(a Chinese character takes 2, a line break 2)\n",
                     text->size(), kShortMessageBytes);
        return std::nullopt;
    }
    return text;
}

// A short message or a call, held to what the window's fields take: NUMBER as a person could
// type it, TEXT whole in GBK.
struct Message {
    std::string port;
    std::string number;
    std::optional<GbkText> text;  // a short message's
};

std::optional<Message> parseMessage(const Arguments& args, Outgoing what) {
    const bool sms = what == Outgoing::ShortMessage;
    const auto number = args.value("--to");
    if (!number || args.operands.size() != (sms ? 1u : 0u)) return std::nullopt;
    if (!typableNumber(*number)) {
        std::fprintf(stderr, "tq350 %s: NUMBER takes at most %zu of the keys 0-9 * #\n", sms ? "sms" : "call",
                     kCalledNumberBytes);
        return std::nullopt;
    }
    Message m{args.port(), *number, std::nullopt};
    if (sms && !(m.text = messageText(args.operands.front()))) return std::nullopt;
    return m;
}

// Runs the window's click with the fields so filled.
int send(const Arguments& args, Outgoing what) {
    const auto m = parseMessage(args, what);
    if (!m) return args.usage();
    TerminalSession session(m->port);
    session.model.setText("ECalledID", GbkText(m->number));
    if (m->text) session.model.setText("MShortMess", *m->text);
    auto ctx = session.context();
    return sendOutgoing(ctx, what) ? kExitOk : kExitFailed;
}

}  // namespace

bool smsArguments(const Arguments& args) { return parseMessage(args, Outgoing::ShortMessage).has_value(); }

int smsCommand(const Arguments& args) { return send(args, Outgoing::ShortMessage); }

bool callArguments(const Arguments& args) { return parseMessage(args, Outgoing::Call).has_value(); }

int callCommand(const Arguments& args) { return send(args, Outgoing::Call); }

}  // namespace tq::cli
