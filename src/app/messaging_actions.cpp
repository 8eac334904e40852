#include "app/messaging_actions.h"

#include <QTimer>

#include "app/app_session.h"
#include "messaging/call_test.h"
#include "messaging/short_message.h"

namespace tq::app {

void wireMessagingActions(AppSession& s) {
    MainWindow& w = s.window();
    // One click for both buttons, told apart by the button's name. The job shows its outcome.
    for (const char* button : {"BMess", "BCall"}) {
        w.onClick(button, [&s, button] {
            auto ctx = s.terminalContext();
            (void)sendOutgoing(ctx, outgoingFor(button));
        });
    }
    w.onClick("B_Call", [&s] { startCallTest(s.shell()); });
    QObject::connect(w.timer(2), &QTimer::timeout, &w, [&s] {
        auto ctx = s.terminalContext();
        callTestTick(ctx);
    });
}

}  // namespace tq::app
