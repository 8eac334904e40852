#pragma once
// The command buttons that run a job: reading and writing the terminal, saving and loading a
// parameter file. Each click runs the same operation the command line runs.
namespace tq::app {

class AppSession;

void wireTerminalActions(AppSession& session);

}  // namespace tq::app
