#pragma once
// What status panel 2 says after a job on a file: what was done, and to which file (its name;
// the panel is narrow).
#include <string>
#include <string_view>

#include "programming/channel_plan_ops.h"

namespace tq {

std::string loadedStatus(std::string_view path);
std::string savedStatus(std::string_view path);
std::string planExportedStatus(std::string_view path);
std::string planImportedStatus(const PlanImport& import);
std::string recordsExportedStatus(std::string_view folder);

}  // namespace tq
