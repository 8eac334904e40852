#pragma once
// The window's write choices as the person left them, kept in the user's tq350.ini:
//
//   [write]
//   preview=1
//   verify=0
#include "programming/checked_write.h"

namespace tq {

// The remembered choices; the defaults (preview, no verify) for what is not remembered.
WriteChoices rememberedWriteChoices();

// Remembers them, writing the file at once; false when it cannot be written.
[[nodiscard]] bool rememberWriteChoices(const WriteChoices& choices);

}  // namespace tq
