#pragma once
// Entry points of the headless commands (one file each).
#include <string>
#include <vector>

namespace tq::cli {

// Each command, and the check of its arguments alone (see CheckFn).
int helpCommand(const std::vector<std::string>& args);
bool helpArguments(const std::vector<std::string>& args);
int newCommand(const std::vector<std::string>& args);
bool newArguments(const std::vector<std::string>& args);
int showCommand(const std::vector<std::string>& args);
bool showArguments(const std::vector<std::string>& args);
int readCommand(const std::vector<std::string>& args);
bool readArguments(const std::vector<std::string>& args);
int writeCommand(const std::vector<std::string>& args);
bool writeArguments(const std::vector<std::string>& args);
int testCommand(const std::vector<std::string>& args);
bool testArguments(const std::vector<std::string>& args);
int simCommand(const std::vector<std::string>& args);
bool simArguments(const std::vector<std::string>& args);
int smsCommand(const std::vector<std::string>& args);
bool smsArguments(const std::vector<std::string>& args);
int callCommand(const std::vector<std::string>& args);
bool callArguments(const std::vector<std::string>& args);
int dspCommand(const std::vector<std::string>& args);
bool dspArguments(const std::vector<std::string>& args);
int pictureCommand(const std::vector<std::string>& args);
bool pictureArguments(const std::vector<std::string>& args);
int fontCommand(const std::vector<std::string>& args);
bool fontArguments(const std::vector<std::string>& args);
int portsCommand(const std::vector<std::string>& args);
bool portsArguments(const std::vector<std::string>& args);
int backupCommand(const std::vector<std::string>& args);
bool backupArguments(const std::vector<std::string>& args);
int restoreCommand(const std::vector<std::string>& args);
bool restoreArguments(const std::vector<std::string>& args);
int diffCommand(const std::vector<std::string>& args);
bool diffArguments(const std::vector<std::string>& args);
int fleetCommand(const std::vector<std::string>& args);
bool fleetArguments(const std::vector<std::string>& args);
int channelsCommand(const std::vector<std::string>& args);
bool channelsArguments(const std::vector<std::string>& args);

}  // namespace tq::cli
