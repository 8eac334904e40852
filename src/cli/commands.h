#pragma once
// Entry points of the headless commands (one file each), each with the check of its arguments
// alone (see CheckFn).
#include <string>

#include "cli/command_table.h"

namespace tq::cli {

int helpCommand(const Arguments& args);
bool helpArguments(const Arguments& args);
int newCommand(const Arguments& args);
bool newArguments(const Arguments& args);
int showCommand(const Arguments& args);
bool showArguments(const Arguments& args);
int readCommand(const Arguments& args);
bool readArguments(const Arguments& args);
int writeCommand(const Arguments& args);
bool writeArguments(const Arguments& args);
int testCommand(const Arguments& args);
bool testArguments(const Arguments& args);
int simCommand(const Arguments& args);
bool simArguments(const Arguments& args);
int smsCommand(const Arguments& args);
bool smsArguments(const Arguments& args);
int callCommand(const Arguments& args);
bool callArguments(const Arguments& args);
int dspCommand(const Arguments& args);
bool dspArguments(const Arguments& args);
int pictureCommand(const Arguments& args);
bool pictureArguments(const Arguments& args);
int fontCommand(const Arguments& args);
bool fontArguments(const Arguments& args);
int portsCommand(const Arguments& args);
bool portsArguments(const Arguments& args);
int backupCommand(const Arguments& args);
bool backupArguments(const Arguments& args);
int restoreCommand(const Arguments& args);
bool restoreArguments(const Arguments& args);
int diffCommand(const Arguments& args);
bool diffArguments(const Arguments& args);
int fleetCommand(const Arguments& args);
bool fleetArguments(const Arguments& args);
int channelsCommand(const Arguments& args);
bool channelsArguments(const Arguments& args);

// "tq350: unknown command 'raed' (did you mean 'read'?)" on stderr; answers kExitUsage.
int unknownCommand(const std::string& name);

}  // namespace tq::cli
