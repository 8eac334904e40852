/*
 * Wraps the model's undo and redo so a step flagged quiet runs inside a BulkUpdate on the state,
 * which ends after the model call returns.
 */
#include "settings/undo.h"

#include <optional>

namespace tq {

bool undoEdit(SettingsModel& model, AppState& state) {
    std::optional<BulkUpdate> quiet;
    if (model.nextUndoQuiet()) quiet.emplace(state);
    return model.undo();
}

bool redoEdit(SettingsModel& model, AppState& state) {
    std::optional<BulkUpdate> quiet;
    if (model.nextRedoQuiet()) quiet.emplace(state);
    return model.redo();
}

}  // namespace tq
