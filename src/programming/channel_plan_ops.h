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

// Asks for the file, writes the plan, says "数据已存盘". On Done, savedPath (when given) is the
// file written.
FileOutcome exportChannelPlanFile(const SettingsModel& model, Shell& shell, std::string* savedPath = nullptr);

// What an import did, for the status bar.
struct PlanImport {
    std::string path;
    int channels = 0;  // the channels the plan set
};

// Asks for the file and sets the channels it plans. When any cell is refused, one error
// message lists them (the first twenty) and no setting changes. On Done, done (when given)
// says what was imported.
FileOutcome importChannelPlanFile(SettingsModel& model, Shell& shell, PlanImport* done = nullptr);

}  // namespace tq
