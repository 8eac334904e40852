/*
 * Maps each calibration control to the command that carries its value to the terminal, and reads
 * sampled gain and battery values back into the page. find resolves a control name to a row of
 * kRows and, for per-point families, to its point digit; format fills the row's printf pattern;
 * sendCalibration sends the result only in test mode, showing the row's status first. sampleInto
 * sends a request and turns the terminal's two-byte answer into decimal text.
 */
#include "testpage/calibration.h"

#include <array>
#include <cstdint>
#include <cstdio>

#include "link/exchange.h"
#include "settings/catalogue.h"
#include "testpage/test_mode.h"
#include "testpage/test_send.h"

namespace tq {
namespace {

constexpr int kPoints = 5;  // frequency points 0..4: the digit ending a row's control names

// Args picks the snprintf call in format whose arguments match the number and order of the
// pattern's %d conversions.
enum class Args { Value, PointValue, LevelPointValue };  // what fills the format, in order

// The range of each control is the catalogue's (CE_hp0 and CE_lp0 end at 255); the model
// clamps to it, so a command never carries a value outside it.
struct CalibrationRow {
    std::string_view control;  // a single control, or a family with a member per point
    bool perPoint;
    std::string_view status;
    const char* format;
    Args args;
    Send send;
    // Only power rows use level; it comes first in "PWR%d%d%04X\r", before the point.
    int level = 0;  // power rows: 1 high, 0 low
};

constexpr CalibrationRow point(std::string_view family, std::string_view status, const char* format) {
    return {family, true, status, format, Args::PointValue, Send::Purged};
}
constexpr CalibrationRow power(std::string_view family, int level) {
    return {family, true, "设置发射功率", "PWR%d%d%04X\r", Args::LevelPointValue, Send::Purged, level};
}
constexpr CalibrationRow single(std::string_view control, std::string_view status, const char* format) {
    return {control, false, status, format, Args::Value, Send::Plain};
}

// Per-point rows are sent purged, single rows plain. Example: CE_hp2 holding 200 gives level 1,
// point 2 and 0xC8, so "PWR1200C8\r".
constexpr CalibrationRow kRows[] = {
    point("CE_lm", "设置接收通带", "LM%d%04X\r"),
    point("CE_bl", "平衡调节", "PH%d%04X\r"),
    point("CE_dp", "信令频偏", "PPD%d%04X\r"),
    point("CE_ap", "语音频偏", "PPA%d%04X\r"),
    power("CE_hp", 1),
    power("CE_lp", 0),
    single("Ebf", "设置基准频率", "BF%04X\r"),
    single("CE_mic", "设置MIC放大", "VR2%d\r"),
    single("CE_voc", "设置语音放大", "VR3%d\r"),
    single("CE_DELAY", "设置两点调制延时", "D%02X\r"),
    single("CE_WAVE", "设置正弦波频率", "WV%04X\r"),
};

struct Found {
    const CalibrationRow* row = nullptr;
    int point = 0;
};

Found find(std::string_view name) {
    for (const CalibrationRow& r : kRows) {
        if (!r.perPoint) {
            if (name == r.control) return {&r, 0};
            continue;
        }
        // A family matches only with exactly one extra character that is a digit 0..4: "CE_lm3"
        // gives point 3, while "CE_lm", "CE_lm5" or "CE_lmx" match nothing.
        if (name.size() == r.control.size() + 1 && name.starts_with(r.control)) {
            const int digit = name.back() - '0';
            if (digit >= 0 && digit < kPoints) return {&r, digit};
        }
    }
    // A null row means the name is no calibration value; isCalibrationValue and sendCalibration
    // both test for it.
    return {};
}

std::string format(const CalibrationRow& r, int point, int value) {
    char text[32];
    switch (r.args) {
        case Args::Value: std::snprintf(text, sizeof text, r.format, value); break;
        case Args::PointValue: std::snprintf(text, sizeof text, r.format, point, value); break;
        case Args::LevelPointValue: std::snprintf(text, sizeof text, r.format, r.level, point, value); break;
    }
    return text;
}

// Sends a request and reads its 2-byte big-endian answer as decimal text into `target`.
bool sampleInto(TerminalContext& ctx, const std::string& command, const std::string& target) {
    if (!testModeActive(ctx)) {
        ctx.shell.message(Icon::Error, kErrorCaption, kNotInTestState);
        return false;
    }
    SendCommand(ctx.link, command);
    std::array<std::uint8_t, 2> reply{};
    if (!ReadBlock(ctx.link, reply)) {
        ctx.shell.message(Icon::Error, kErrorCaption, "未取到数据");
        return false;
    }
    // The answer is big-endian: bytes 0x01 0xF4 become the text "500".
    ctx.model.setText(target, GbkText(std::to_string(reply[0] * 256 + reply[1])));
    return true;
}

}  // namespace

bool isCalibrationValue(std::string_view name) { return find(name).row != nullptr; }

bool sendCalibration(TerminalContext& ctx, std::string_view name) {
    const Found f = find(name);
    if (!f.row || !testModeActive(ctx)) return false;
    ctx.shell.setStatus(2, f.row->status);
    // The value is read from the model at send time.
    const std::string command = format(*f.row, f.point, ctx.model.value(name));
    return sendTestCommand(ctx.link, f.row->send, command);
}

int sineWaveIncrement(const SettingsModel& model) {
    const int step = model.value("CE_SineWaveStep");
    // A zero step falls back to 100, so the spin buttons never move by nothing.
    return step == 0 ? 100 : step;
}

bool sampleGain(TerminalContext& ctx, int point) {
    // Point 3 sends "GAIN3\r"; the point is not range-checked here.
    return sampleInto(ctx, "GAIN" + std::to_string(point) + "\r", memberName("E_rec", point));
}

bool calibrateBattery(TerminalContext& ctx, int level) {
    return sampleInto(ctx, "BA" + std::to_string(level) + "\r", memberName("EBatt", level));
}

}  // namespace tq
