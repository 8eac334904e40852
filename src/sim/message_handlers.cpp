#include "sim/handlers.h"
#include "sim/terminal.h"

namespace tq::sim {
namespace {

// Bounds on frames that never see their zero byte, so noise cannot hold the terminal.
constexpr std::size_t kLongestNumber = 64;
constexpr std::size_t kLongestText = 256;

void takeText(Terminal& t, std::string_view text) {
    if (!t.messages.empty()) t.messages.back().text = std::string(text);
    t.reply("o");
}

void takeNumber(Terminal& t, std::string_view number) {
    t.messages.push_back({std::string(number), std::nullopt});
    t.reply("i");
    // A call ("A") and a hang-up ("B") end here; a short message's text follows.
    if (!number.ends_with('A') && !number.ends_with('B'))
        t.expectText('\0', kLongestText, "S_Mess_TEXT", &takeText);
}

}  // namespace

// 0x91 "S_Mess\r": "M", then the called number and its zero byte.
void startMessage(Terminal& t, std::string_view) {
    t.reply("M");
    t.expectText('\0', kLongestNumber, "S_Mess_NUMBER", &takeNumber);
}

}  // namespace tq::sim
