#pragma once
// The port choice `CBComm`: its tooltip names the device the chosen name opens, and its context
// menu lists the serial devices of this machine and remembers the one chosen for that name.
namespace tq::app {

class AppSession;

void wirePortActions(AppSession& session);

}  // namespace tq::app
