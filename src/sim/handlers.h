#pragma once
// Command handlers of the simulated terminal, named in sim/command_table.cpp.
#include <string_view>

namespace tq::sim {

class Terminal;

// Wake-up and identity (identity_handlers.cpp).
void wakeUp(Terminal& t, std::string_view);
void sendVersion(Terminal& t, std::string_view);

// Parameter memory (sector_handlers.cpp).
void selectSector(Terminal& t, std::string_view number);
void readSector(Terminal& t, std::string_view);
void writeSector(Terminal& t, std::string_view);
void flashSector(Terminal& t, std::string_view);
void flush(Terminal& t, std::string_view);

// Short message and call (message_handlers.cpp).
void startMessage(Terminal& t, std::string_view);
// The DSP program and download loaders (loader_handlers.cpp).
void startDspUpdate(Terminal& t, std::string_view);
void startDownload(Terminal& t, std::string_view kind);
// Production test (test_handlers.cpp).
void enterTest(Terminal& t, std::string_view);
void leaveTest(Terminal& t, std::string_view);
void quietTestCommand(Terminal& t, std::string_view);
void setTestFrequencies(Terminal& t, std::string_view pair);
void sendGain(Terminal& t, std::string_view point);
void sendBattery(Terminal& t, std::string_view level);
void startBitErrorReports(Terminal& t, std::string_view);
void stopBitErrorReports(Terminal& t, std::string_view);
void writeBoardLabel(Terminal& t, std::string_view hex);

}  // namespace tq::sim
