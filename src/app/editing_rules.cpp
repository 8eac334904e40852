#include "app/editing_rules.h"

#include "app/main_window.h"
#include "image/field_checks.h"

namespace tq::app {

void wireEditingRules(MainWindow& window, SettingsModel& model, Shell& shell) {
    // A refused field has the focus again before its message shows.
    window.setFieldExitHandler(
        [&model, &shell](const std::string& name, const std::function<void()>& refocus) {
            return onFieldExit(model, shell, name, refocus);
        });
    window.onClick("Button1", [&model, random = systemRandomIndex()] {
        fillRandomCallPassword(model, random);
    });
}

}  // namespace tq::app
