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
int simCommand(const std::vector<std::string>& args);
int diffCommand(const std::vector<std::string>& args);
int fleetCommand(const std::vector<std::string>& args);
int channelsCommand(const std::vector<std::string>& args);

}  // namespace tq::cli
