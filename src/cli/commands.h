#pragma once
// Entry points of the headless commands (one file each).
#include <string>
#include <vector>

namespace tq::cli {

int helpCommand(const std::vector<std::string>& args);
int newCommand(const std::vector<std::string>& args);
int showCommand(const std::vector<std::string>& args);
int readCommand(const std::vector<std::string>& args);
int writeCommand(const std::vector<std::string>& args);
int testCommand(const std::vector<std::string>& args);
int simCommand(const std::vector<std::string>& args);
int smsCommand(const std::vector<std::string>& args);
int callCommand(const std::vector<std::string>& args);
int dspCommand(const std::vector<std::string>& args);
int pictureCommand(const std::vector<std::string>& args);
int fontCommand(const std::vector<std::string>& args);
int portsCommand(const std::vector<std::string>& args);
int backupCommand(const std::vector<std::string>& args);
int restoreCommand(const std::vector<std::string>& args);
int diffCommand(const std::vector<std::string>& args);
int fleetCommand(const std::vector<std::string>& args);
int channelsCommand(const std::vector<std::string>& args);

}  // namespace tq::cli
