/*
 * Routes each value change of the settings model to one rule: a calibration value sends its
 * calibration, CB_BER and CB_SWAutoAdj switch the bit-error display, and any other name runs its
 * test command when its trigger fits. observeTestPage filters the changes and builds a context for
 * each, and testPageChanged picks the rule.
 */
#include "testpage/test_page_rules.h"

#include "testpage/bit_error_display.h"
#include "testpage/calibration.h"
#include "testpage/test_commands.h"

namespace tq {
namespace {

bool switchesBitErrorDisplay(std::string_view name) { return name == "CB_BER" || name == "CB_SWAutoAdj"; }

// Must list the same rules as testPageChanged, so the observer can skip a name before it builds a
// context; a rule added there and not here never fires.
bool hasRule(std::string_view name) {
    return isCalibrationValue(name) || switchesBitErrorDisplay(name) || testCommandTrigger(name) != Trigger::Click;
}

}  // namespace

void testPageChanged(TerminalContext& ctx, const std::string& name) {
    // The order decides a name that fits more than one rule: the calibration rule wins, then the
    // bit-error switch, then the command trigger.
    if (isCalibrationValue(name)) {
        (void)sendCalibration(ctx, name);
        return;
    }
    if (switchesBitErrorDisplay(name)) {
        (void)switchBitErrorDisplay(ctx);
        return;
    }
    switch (testCommandTrigger(name)) {
        case Trigger::Click: return;
        case Trigger::TurnedOn:
            // A TurnedOn control sends only when it becomes checked; unchecking it sends nothing.
            if (!ctx.model.checked(name)) return;
            break;
        case Trigger::Changed: break;
    }
    (void)runTestCommand(ctx, name);
}

int observeTestPage(SettingsModel& model, std::function<TerminalContext()> context) {
    return model.observe([context = std::move(context)](const std::string& name, Change what) {
        if (what != Change::Value || !hasRule(name)) return;  // a read changes thousands
        TerminalContext ctx = context();
        testPageChanged(ctx, name);
    });
}

}  // namespace tq
