#pragma once
// The channel pages' plan actions: the 32 channels out to a CSV plan, and a plan (ours or
// CHIRP's) into the channels, each file chosen through the shell.
#include <string>
#include <string_view>

#include "paramfile/param_file_ops.h"

namespace tq {

class SettingsModel;
class Shell;

inline constexpr std::string_view kCsvFilter = "CSV文件(*.csv)|*.csv";

// Asks for the file, writes the plan, says "数据已存盘".
FileOutcome exportChannelPlanFile(const SettingsModel& model, Shell& shell);

// Asks for the file and sets the channels it plans. When any cell is refused, one error
// message lists them (the first twenty) and no setting changes.
FileOutcome importChannelPlanFile(SettingsModel& model, Shell& shell);
// The same from a path already chosen (a plan dropped on a channel page).
FileOutcome importChannelPlanFrom(SettingsModel& model, Shell& shell, const std::string& path);

}  // namespace tq
