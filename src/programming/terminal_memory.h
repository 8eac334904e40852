#pragma once
// The terminal's whole parameter memory as one read delivers it: eight sectors of 4096 bytes.
#include <array>

#include "image/param_image.h"

namespace tq {

inline constexpr int kTerminalSectors = 8;
using TerminalMemory = std::array<ParamImage, kTerminalSectors>;

}  // namespace tq
