#pragma once
// Everything an operation shows to or asks of the person at the tool.
//
// QtShell draws it, ConsoleShell prints it, RecordingShell records it for the tests. All texts
// are UTF-8; terminal bytes are converted with toUtf8 before they are shown.
#include <optional>
#include <string>
#include <string_view>

namespace tq {

enum class Icon { Error, Information, Question };
enum class Buttons { Ok, OkCancel, SaveDiscardCancel };
enum class Answer { Ok, Cancel, Save, Discard };

// Whether the progress notice lets the person cancel its job. A job that only reads may be
// cancelled (the port closes and nothing changes); one that writes to the terminal may not, as
// it would leave the terminal half written, and its notice says not to unplug the terminal.
enum class Cancel { NotOffered, Offered };

// The seven pages of the main window, in tab order.
enum class Page { Value = 0, Channels, Groups, Menu, Messages, CallRecords, Test };

// File dialog filters the system uses.
inline constexpr std::string_view kIniFilter = "数据文件(*.ini)|*.ini";
inline constexpr std::string_view kBinFilter = "二进制文件(*.bin)|*.bin";
inline constexpr std::string_view kBmpFilter = "图片文件(*.bmp)|*.bmp";

// The status panel that holds the attached terminal's version line: the terminal's own text,
// shown as it came, in any language.
inline constexpr int kVersionPanel = 1;

// Captions used by every message box.
inline constexpr std::string_view kErrorCaption = "错误信息";
inline constexpr std::string_view kInfoCaption = "提示信息";

class Shell {
public:
    virtual ~Shell() = default;

    virtual Answer message(Icon icon, std::string_view caption, std::string_view text,
                           Buttons buttons = Buttons::Ok) = 0;

    // Status bar: panel 0 banner/call test, 1 terminal version, 2 operation.
    virtual void setStatus(int panel, std::string_view text) = 0;

    // The progress notice, one window reused by every transfer.
    virtual void progressCaption(std::string_view text) = 0;
    virtual void progressLabel(std::string_view text) = 0;
    virtual void progressSet(int percent) = 0;  // bar and percent field
    virtual void progressShow() = 0;            // modeless, repainted at once
    virtual void progressClose() = 0;           // hide
    // Before progressShow: whether the notice offers Cancel. Not offered until set.
    virtual void progressCancel(Cancel cancel) { (void)cancel; }
    // Whether the person asked to cancel since the notice was last shown offering it. A job that
    // offers Cancel asks between its steps. Nobody can ask where there is no notice to ask on.
    virtual bool cancelRequested() { return false; }

    // File dialogs: nullopt when the person cancels.
    virtual std::optional<std::string> openFile(std::string_view filter) = 0;
    virtual std::optional<std::string> saveFile(std::string_view filter) = 0;

    // The password dialog: the typed word, or nullopt when cancelled.
    virtual std::optional<std::string> askPassword() = 0;

    virtual Page activePage() const = 0;
    virtual void setActivePage(Page page) = 0;  // by the program: no page-change action
    virtual bool testTabVisible() const = 0;
    virtual void setTestTabVisible(bool visible) = 0;
    // The keyboard focus to the control of that name (a window's matter; elsewhere nothing).
    virtual void focusControl(std::string_view name) = 0;

    // Timer1..Timer4.
    virtual void setTimerRunning(int timer, bool running) = 0;
    virtual bool timerRunning(int timer) const = 0;

    // Lets the window repaint during a long transfer: dispatch at most one pending message.
    virtual void dispatchOnePending() = 0;
};

// A transfer's start: its status text, then the notice with its caption, the bar at 0, its
// label and whether it offers Cancel, shown.
inline void showProgressNotice(Shell& shell, std::string_view status, std::string_view caption,
                               std::string_view label, Cancel cancel = Cancel::NotOffered) {
    shell.setStatus(2, status);
    shell.progressCaption(caption);
    shell.progressSet(0);
    shell.progressLabel(label);
    shell.progressCancel(cancel);
    shell.progressShow();
}

}  // namespace tq
