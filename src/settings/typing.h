#pragma once
// What may be typed into a field, by its typing filter.
#include <string_view>

#include "settings/setting_def.h"

namespace tq {

// Whether a typed character may reach a field of this typing filter (backspace always may; a
// control character never does).
bool acceptsKey(Typing typing, char32_t key);
inline bool acceptsKey(const SettingDef& def, char32_t key) { return acceptsKey(def.typing, key); }

// The most GBK bytes a field of this filter and limit may hold with this text (0: no limit): its
// limit, and for a frequency typed in MHz ("430.125000", with a dot) three more than its digits.
int byteLimit(Typing typing, int maxBytes, std::string_view text);

// Whether an edit of a field from the text `before` to `after` (UTF-8) stands: every
// character it puts in passes the typing filter, and the text keeps within the field's length
// limit in GBK bytes unless it got no longer. (A memo's lines end in CR LF here, as it holds
// them.) The window's line edits apply the same rule in Qt's terms (app/gbk_validator).
bool acceptsEdit(const SettingDef& def, std::string_view before, std::string_view after);

}  // namespace tq
