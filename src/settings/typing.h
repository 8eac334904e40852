#pragma once
// What may be typed into a field, by its typing filter.
#include "settings/setting_def.h"

namespace tq {

// Whether a typed character may reach a field of this typing filter (backspace always may; a
// control character never does).
bool acceptsKey(Typing typing, char32_t key);
inline bool acceptsKey(const SettingDef& def, char32_t key) { return acceptsKey(def.typing, key); }

}  // namespace tq
