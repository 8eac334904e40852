#pragma once
// The name checks a chosen file passes before anything is sent. The whole path counts,
// folders included, and case matters.
#include <string_view>

namespace tq {

// A DSP program: "DSP" in capitals anywhere in the path.
bool isDspProgramPath(std::string_view path);

// A font library: "HZK" or "hzk" anywhere in the path ("Hzk" is not enough).
bool isFontLibraryPath(std::string_view path);

}  // namespace tq
