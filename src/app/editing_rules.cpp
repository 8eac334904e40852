#include "app/editing_rules.h"

#include "app/main_window.h"
#include "image/field_checks.h"

namespace tq::app {

void wireEditingRules(MainWindow& window, SettingsModel& model, Shell& shell) {
    // The binder puts the focus back after the message when the check asks for it.
    window.setFieldExitHandler(
        [&model, &shell](const std::string& name) { return onFieldExit(model, shell, name); });
    window.onClick("Button1", [&model, random = systemRandomIndex()] {
        fillRandomCallPassword(model, random);
    });
}

}  // namespace tq::app
