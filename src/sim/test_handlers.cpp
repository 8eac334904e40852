// The production-test commands: test mode, the silent test and calibration commands, the
// sampled values, the bit-error report stream and the board label.
#include <charconv>
#include <cstdio>
#include <string>

#include "sim/handlers.h"
#include "sim/terminal.h"

namespace tq::sim {
namespace {

constexpr std::string_view kReportKey = "BER_REPORT";

bool upperHex(std::string_view s) {
    for (char c : s)
        if (!((c >= '0' && c <= '9') || (c >= 'A' && c <= 'F'))) return false;
    return true;
}

std::uint32_t hexValue(std::string_view s) {
    std::uint32_t v = 0;
    std::from_chars(s.data(), s.data() + s.size(), v, 16);
    return v;
}

std::string bigEndian(std::uint16_t v) {
    return {static_cast<char>(v >> 8), static_cast<char>(v & 0xFF)};
}

// 'B', then the low byte and the high byte in upper-case hex.
void sendBitErrorReport(Terminal& t) {
    char report[8];
    std::snprintf(report, sizeof report, "B%02X%02X", t.berValue & 0xFF, t.berValue >> 8);
    t.reply(report);
    ++t.berValue;
}

}  // namespace

void enterTest(Terminal& t, std::string_view) {
    t.testMode = true;
    t.reply("T");
}

void leaveTest(Terminal& t, std::string_view) {
    t.testMode = false;
    t.stopStream();
}

void quietTestCommand(Terminal&, std::string_view) {}

// "FRE" + transmit and receive frequency, six upper-case hex digits each.
void setTestFrequencies(Terminal& t, std::string_view pair) {
    if (pair.size() != 12 || !upperHex(pair)) return;
    t.txFrequency = hexValue(pair.substr(0, 6));
    t.rxFrequency = hexValue(pair.substr(6));
}

void sendGain(Terminal& t, std::string_view point) {
    if (!t.testMode || point.size() != 1 || point[0] < '0' || point[0] > '4') return;
    t.reply(bigEndian(t.gains[static_cast<std::size_t>(point[0] - '0')]));
}

void sendBattery(Terminal& t, std::string_view level) {
    if (!t.testMode || (level != "1" && level != "4")) return;
    t.reply(bigEndian(level == "1" ? t.battery1 : t.battery4));
}

void startBitErrorReports(Terminal& t, std::string_view) {
    if (t.testMode) t.startStream(t.berEvery, std::string(kReportKey), &sendBitErrorReport);
}

void stopBitErrorReports(Terminal& t, std::string_view) { t.stopStream(); }

// "LA" + 20 upper-case hex digits: the ten bytes of the label, acknowledged with '0'.
void writeBoardLabel(Terminal& t, std::string_view hex) {
    if (!t.testMode || hex.size() != 20 || !upperHex(hex)) return;
    t.boardLabel.clear();
    for (std::size_t i = 0; i < hex.size(); i += 2) t.boardLabel += static_cast<char>(hexValue(hex.substr(i, 2)));
    t.reply("0");
}

}  // namespace tq::sim
