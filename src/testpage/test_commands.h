#pragma once
// The test commands of the production-test page: the buttons that key the transmitter or the
// receiver, the frequency switch and the mode controls, as one table.
#include <string>
#include <string_view>
#include <vector>

#include "programming/terminal_context.h"

namespace tq {

enum class CommandOutcome {
    Sent,        // every byte of the command was written
    Refused,     // the guard failed: "未进入调试状态!" or silence, as the control has it
    NotWritten,  // the port took fewer bytes than the command has (the line is gone)
    Unknown,     // no such control in the table
};

// Runs the command of a control (B_TXMD, Bch, RB_DIGIT, CB_EM, ...) as its click or change
// does: its guard, its status texts, the bytes, its extra effects, all in the table's order.
CommandOutcome runTestCommand(TerminalContext& ctx, std::string_view control);

// How a control's change reaches runTestCommand: the mode controls run on a change of their
// setting, the buttons on a click.
enum class Trigger { Click, TurnedOn, Changed };
// The trigger of a control of the table; Click for anything else.
Trigger testCommandTrigger(std::string_view control);

// The buttons of the table, in its order (B_TXMD ... Bch): each runs its command on a click.
std::vector<std::string_view> testCommandButtons();

// The command text of a control as the settings are now (for the record and the tests).
std::string testCommandText(const SettingsModel& model, std::string_view control);

// CSpinButton1: both test frequencies one step (Estep kHz) up or down, then Bch. A step that
// would leave the range changes nothing and sends nothing (false).
enum class Step { Up, Down };
bool stepTestFrequencies(TerminalContext& ctx, Step direction);

}  // namespace tq
