/*
 * Implements the test shell: most overrides store their argument in the matching public field and
 * append one text line to calls. The dialog calls take their answer from the front of a scripted
 * queue and use a fixed fallback when it is empty. messages() later cuts the message lines back to
 * caption and text.
 */
#include "shell/recording_shell.h"

namespace tq {
namespace {

// The "?" fallback covers a value cast outside the three enumerators.
const char* iconName(Icon icon) {
    switch (icon) {
        case Icon::Error: return "error";
        case Icon::Information: return "info";
        case Icon::Question: return "question";
    }
    return "?";
}

// Pops and returns the front of the queue, or the fallback when it is empty. For example, with no
// scripted answers message() returns Ok.
template <class T>
T take(std::deque<T>& queue, T fallback) {
    if (queue.empty()) return fallback;
    T front = std::move(queue.front());
    queue.pop_front();
    return front;
}

}  // namespace

std::vector<std::string> RecordingShell::messages() const {
    std::vector<std::string> out;
    for (const auto& c : calls)
        if (c.rfind("message ", 0) == 0) out.push_back(c.substr(c.find(' ', 8) + 1));
    return out;
}

Answer RecordingShell::message(Icon icon, std::string_view cap, std::string_view text, Buttons) {
    calls.push_back(std::string("message ") + iconName(icon) + " " + std::string(cap) + ": " +
                    std::string(text));
    return take(answers, Answer::Ok);
}

void RecordingShell::setStatus(int panel, std::string_view text) {
    // The panel must be 0, 1 or 2, as status holds three entries.
    status[panel] = text;
    calls.push_back("status " + std::to_string(panel) + ": " + std::string(text));
}

void RecordingShell::progressCaption(std::string_view text) {
    caption = text;
    calls.push_back("progress caption: " + caption);
}

void RecordingShell::progressLabel(std::string_view text) {
    label = text;
    calls.push_back("progress label: " + label);
}

void RecordingShell::progressSet(int p) {
    percent = p;
    calls.push_back("progress " + std::to_string(p));
}

void RecordingShell::progressShow() {
    progressVisible = true;
    calls.push_back("progress show");
}

void RecordingShell::progressCancel(Cancel offer) {
    cancel = offer;
    calls.push_back(offer == Cancel::Offered ? "progress cancel offered" : "progress cancel not offered");
}

bool RecordingShell::cancelRequested() {
    // True only while the notice offers Cancel and the scripted threshold is reached. With
    // cancelAtPercent 40 it is true from progressSet(40) on, and it stays true on every later ask.
    // This call adds no line to calls.
    return cancel == Cancel::Offered && cancelAtPercent && percent >= *cancelAtPercent;
}

void RecordingShell::progressClose() {
    progressVisible = false;
    calls.push_back("progress close");
}

std::optional<std::string> RecordingShell::openFile(std::string_view filter) {
    calls.push_back("open file " + std::string(filter));
    // openFile and saveFile draw from the one files queue, so scripted paths are used in call
    // order across both dialogs.
    return take(files, std::optional<std::string>{});
}

std::optional<std::string> RecordingShell::saveFile(std::string_view filter) {
    calls.push_back("save file " + std::string(filter));
    return take(files, std::optional<std::string>{});
}

std::optional<std::string> RecordingShell::askPassword() {
    calls.push_back("password");
    return take(passwords, std::optional<std::string>{});
}

void RecordingShell::setActivePage(Page p) {
    page = p;
    calls.push_back("page " + std::to_string(static_cast<int>(p)));
}

void RecordingShell::setTestTabVisible(bool visible) {
    testTab = visible;
    calls.push_back(std::string("test tab ") + (visible ? "shown" : "hidden"));
}

void RecordingShell::focusControl(std::string_view name) {
    focused = name;
    calls.push_back("focus " + focused);
}

void RecordingShell::setTimerRunning(int timer, bool running) {
    // The timer must be 0..4, as timers holds five entries.
    timers[timer] = running;
    calls.push_back("timer " + std::to_string(timer) + (running ? " on" : " off"));
}

}  // namespace tq
