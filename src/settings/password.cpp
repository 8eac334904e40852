/*
 * Checks typed text against one fixed word in two cases, and through the shell's dialog sets the
 * shared unlock flag.
 */
#include "settings/password.h"

namespace tq {

bool passwordAccepted(std::string_view typed) {
    return typed == "RBYPQLNLJY" || typed == "rbypqlnljy";
}

bool askTestPassword(Shell& shell, AppState& state) {
    const auto typed = shell.askPassword();
    // A cancelled dialog returns the flag as it was. A wrong word also never clears an earlier
    // unlock.
    if (!typed) return state.testUnlocked;
    if (passwordAccepted(*typed))
        state.testUnlocked = true;
    else
        shell.message(Icon::Error, kErrorCaption, "密码错误!");
    return state.testUnlocked;
}

}  // namespace tq
