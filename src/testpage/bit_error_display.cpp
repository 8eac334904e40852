#include "testpage/bit_error_display.h"

#include <array>
#include <cstdint>
#include <cstdio>

#include "link/exchange.h"
#include "testpage/test_mode.h"

namespace tq {
namespace {

constexpr int kBerTimer = 3;
constexpr char kReportStart = 'B';
constexpr std::size_t kReportBytes = 5;
// Bytes taken from the port per look; a tick looks until the port has no more.
constexpr std::size_t kChunk = 512;

int hexDigit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return 0;
}

}  // namespace

bool switchBitErrorDisplay(TerminalContext& ctx) {
    if (!testModeActive(ctx)) return false;
    const bool on = ctx.model.checked("CB_BER");
    ctx.shell.setStatus(2, on ? "读取误码率" : "停止误码率读取");
    const bool sent = SendCommand(ctx.link, on ? "BER1\r" : "BER0\r");
    ctx.shell.setTimerRunning(kBerTimer, on);
    return sent;
}

std::vector<int> takeBitErrorReports(std::string& pending, std::string_view arrived) {
    pending.append(arrived);
    std::vector<int> values;
    std::size_t at = 0;
    while (true) {
        at = pending.find(kReportStart, at);
        if (at == std::string::npos || pending.size() - at < kReportBytes) break;
        const char* d = pending.data() + at + 1;
        values.push_back(hexDigit(d[2]) * 4096 + hexDigit(d[3]) * 256 + hexDigit(d[0]) * 16 + hexDigit(d[1]));
        at += kReportBytes;
    }
    pending.erase(0, at == std::string::npos ? pending.size() : at);
    return values;
}

std::string bitErrorText(int value, int counter) {
    char text[32];
    std::snprintf(text, sizeof text, "%3.1f%% %d", value * 0.1, counter);
    return text;
}

std::vector<std::string> showBitErrorReports(TerminalContext& ctx) {
    std::vector<std::string> shown;
    if (ctx.state.terminalBusy || !testModeActive(ctx)) return shown;
    std::array<std::uint8_t, kChunk> chunk;
    std::string arrived;
    for (std::size_t n; (n = ctx.link.ReadAvailable(chunk)) > 0;) {
        arrived.append(reinterpret_cast<const char*>(chunk.data()), n);
        if (n < chunk.size()) break;
    }
    // A purge or a reopened port since the last tick (any test command, a gain or battery
    // reading) took the rest of a report still arriving: its start must not join the next.
    if (ctx.state.berPartialDiscards != ctx.link.receiveDiscards()) ctx.state.berPartial.clear();
    ctx.state.berPartialDiscards = ctx.link.receiveDiscards();
    for (int value : takeBitErrorReports(ctx.state.berPartial, arrived)) {
        shown.push_back(bitErrorText(value, ctx.state.berReportsShown++));
        ctx.model.setText("E_BER", GbkText(shown.back()));
    }
    return shown;
}

}  // namespace tq
