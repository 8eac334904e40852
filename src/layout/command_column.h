#pragma once
// The frame around the pages as data: the command buttons beside them, the status panels
// under them and the four timers, as the window and the web page both show them.
#include <span>
#include <string_view>

namespace tq {

struct CommandButton {
    std::string_view name, caption, hint;
    bool enabledAtStart;
};

// In the column's order, top to bottom.
std::span<const CommandButton> commandButtons();
// The buttons the unlock of the test page opens.
std::span<const std::string_view> unlockedButtons();

struct StatusPanel {
    int width;
    std::string_view startText;
};
std::span<const StatusPanel> statusPanels();

struct TimerDef {
    int interval;  // ms
    bool running;  // from the start
};
// Timer1 .. Timer4.
std::span<const TimerDef> timerDefs();

}  // namespace tq
