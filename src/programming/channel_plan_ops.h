#pragma once
// The channel pages' plan actions: the 32 channels out to a CSV plan (ours, or CHIRP's layout),
// and a plan (ours or CHIRP's) into the channels, each file chosen through the shell.
#include <string>
#include <string_view>

#include "paramfile/param_file_ops.h"

namespace tq {

class SettingsModel;
class Shell;

inline constexpr std::string_view kCsvFilter = "CSV文件(*.csv)|*.csv";

enum class PlanLayout { Ours, Chirp };

// Asks for the file, writes the plan, says "数据已存盘" (and which channels CHIRP's layout left
// out). On Done, savedPath (when given) is the file written.
FileOutcome exportChannelPlanFile(const SettingsModel& model, Shell& shell, PlanLayout layout = PlanLayout::Ours,
                                  std::string* savedPath = nullptr);

// What an import did, for the status bar.
struct PlanImport {
    std::string path;
    int channels = 0;  // the channels the plan set
};

// Asks for the file and sets the channels it plans. When cells are refused, one message lists
// them (the first twenty); when some rows stand, it asks whether to import those, otherwise no
// setting changes. Names cut to fit are told afterwards. On Done, done (when given) says what
// was imported.
FileOutcome importChannelPlanFile(SettingsModel& model, Shell& shell, PlanImport* done = nullptr);
// The same from a path already chosen (a plan dropped on a channel page).
FileOutcome importChannelPlanFrom(SettingsModel& model, Shell& shell, const std::string& path,
                                  PlanImport* done = nullptr);

}  // namespace tq
