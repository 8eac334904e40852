#pragma once
// Undo and redo as the person asks for them: a step that the program made under the
// bulk-update flag (a read, a file load) is undone under it too, so the test page's change
// rules send exactly what the edit itself sent, and nothing for a read put back.
#include "settings/app_state.h"
#include "settings/settings_model.h"

namespace tq {

[[nodiscard]] bool undoEdit(SettingsModel& model, AppState& state);
[[nodiscard]] bool redoEdit(SettingsModel& model, AppState& state);

}  // namespace tq
