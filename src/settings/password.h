#pragma once
// The production-test password.
#include <string_view>

#include "settings/app_state.h"
#include "shell/shell.h"

namespace tq {

// Exactly one of the two accepted words, all upper case or all lower case; no trimming.
bool passwordAccepted(std::string_view typed);

// The password dialog: asks for the word; the right word sets the unlock flag, a wrong one is
// told "密码错误!", a cancelled dialog changes nothing. Returns the unlock flag afterwards.
bool askTestPassword(Shell& shell, AppState& state);

}  // namespace tq
