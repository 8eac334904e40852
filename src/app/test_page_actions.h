#pragma once
// The production-test page in the window: entering and leaving test mode (page changes, the
// picture, the end of a read, Timer4, the exit button, closing), the test buttons, the step
// buttons, the sample, battery and label buttons, Timer3, and the change rules of its settings.
namespace tq::app {

class AppSession;

void wireTestPageActions(AppSession& session);

}  // namespace tq::app
