#pragma once
// The short message and call buttons of the short-message page, and the call test of the
// production-test page (B_Call and Timer2's tick).
namespace tq::app {

class AppSession;

void wireMessagingActions(AppSession& session);

}  // namespace tq::app
