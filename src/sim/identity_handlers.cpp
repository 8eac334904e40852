/*
 * Wakes the terminal, or answers with its version text and a carriage return.
 */
#include "sim/handlers.h"
#include "sim/terminal.h"

namespace tq::sim {

void wakeUp(Terminal& t, std::string_view) { t.awake = true; }

void sendVersion(Terminal& t, std::string_view) { t.reply(t.version + "\r"); }

}  // namespace tq::sim
