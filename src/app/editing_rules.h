#pragma once
// The checks and actions that belong to editing the settings in the window: the leave-field
// checks and the random call password. They talk to nobody but the person.
#include "settings/settings_model.h"
#include "shell/shell.h"

namespace tq::app {

class MainWindow;

void wireEditingRules(MainWindow& window, SettingsModel& model, Shell& shell);

}  // namespace tq::app
