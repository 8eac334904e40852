#pragma once
// The calibration values of the test page: every change reaches the terminal at once while the
// terminal is in test mode.
#include <optional>
#include <string>
#include <string_view>

#include "programming/terminal_context.h"

namespace tq {

// Whether a setting is a calibration value with a live command (CE_lm0..4, ..., Ebf, CE_WAVE).
bool isCalibrationValue(std::string_view name);

// The change rule: in test mode, the row's status text and its command; otherwise nothing.
// True when the command went out whole.
bool sendCalibration(TerminalContext& ctx, std::string_view name);

// The increment of CE_WAVE's spin buttons: CE_SineWaveStep, or 100 when that is 0.
int sineWaveIncrement(const SettingsModel& model);

// "采样" B_G0..B_G4: the receive gain the terminal measures at point 0..4, into E_rec<point>.
// Refused with "未进入调试状态!" outside test mode; "未取到数据" when fewer than 2 bytes come.
[[nodiscard]] bool sampleGain(TerminalContext& ctx, int point);

// "一格" B_Batt1 / "四格" B_Batt4: the terminal's battery measurement into EBatt1 / EBatt4.
[[nodiscard]] bool calibrateBattery(TerminalContext& ctx, int level);

}  // namespace tq
