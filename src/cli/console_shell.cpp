/*
 * Implements Shell for command-line runs. Message boxes become lines on out or err, questions are
 * answered from ConsoleAnswers, and the open and save dialogs return the paths given up front.
 * Page, test tab and timer state live in plain fields. Progress is one line on err that is
 * rewritten in place, and endProgressLine ends that line before any other text is printed.
 */
#include "cli/console_shell.h"

#include <unistd.h>

#include "lang/shown_text.h"

namespace tq {

ConsoleShell::ConsoleShell(ConsoleAnswers answers, std::FILE* out, std::FILE* err)
    : answers_(std::move(answers)), out_(out), err_(err), progressToTerminal_(::isatty(::fileno(err)) != 0) {}

Answer ConsoleShell::message(Icon icon, std::string_view, std::string_view text, Buttons buttons) {
    endProgressLine();
    const std::string t = shownText(text);
    if (buttons != Buttons::Ok) {
        // Only an OK can be given by --yes; any other question is cancelled.
        Answer a = answers_.yes && buttons == Buttons::OkCancel ? Answer::Ok : Answer::Cancel;
        std::fprintf(err_, "%s\n  %s\n", t.c_str(),
                     a == Answer::Ok ? "answered OK (--yes)" : "answered Cancel (give --yes to answer OK)");
        std::fflush(err_);
        return a;
    }
    if (icon == Icon::Error) {
        std::fprintf(err_, "%s\n", t.c_str());
        std::fflush(err_);
    } else {
        printOut(t);
    }
    return Answer::Ok;
}

void ConsoleShell::setStatus(int panel, std::string_view text) {
    // Panel indexes outside 0 to 2 and unchanged text are ignored. Panel 0 and blank texts are
    // still stored for status().
    if (panel < 0 || panel >= 3 || status_[panel] == text) return;
    status_[panel] = text;
    // A blank panel says nothing; the banner of panel 0 is the window's alone.
    if (panel == 0 || text.find_first_not_of(' ') == std::string_view::npos) return;
    endProgressLine();
    printOut(panel == kVersionPanel ? status_[panel] : shownText(status_[panel]));
}

void ConsoleShell::printOut(const std::string& line) {
    // A job often shows its outcome in the status bar and then in a box: one line says it.
    if (line == lastOut_) return;
    lastOut_ = line;
    std::fprintf(out_, "%s\n", line.c_str());
    std::fflush(out_);
}

void ConsoleShell::progressCaption(std::string_view) {}

void ConsoleShell::progressLabel(std::string_view text) { label_ = shownText(text); }

void ConsoleShell::progressSet(int percent) {
    // progressShow resets lastPercent_ to -1, so the first value, even 0, is printed.
    if (!progressShown_ || !progressToTerminal_ || percent == lastPercent_) return;
    lastPercent_ = percent;
    // The carriage return rewrites the same line, and %3d keeps the field width fixed, so " 50%"
    // fully covers "  5%".
    std::fprintf(err_, "\r%s %3d%%", label_.c_str(), percent);
    std::fflush(err_);
    progressLine_ = true;
}

void ConsoleShell::progressShow() {
    progressShown_ = true;
    lastPercent_ = -1;
}

void ConsoleShell::progressClose() {
    progressShown_ = false;
    endProgressLine();
}

void ConsoleShell::endProgressLine() {
    if (!progressLine_) return;
    std::fputc('\n', err_);
    std::fflush(err_);
    progressLine_ = false;
}

std::optional<std::string> ConsoleShell::openFile(std::string_view) { return answers_.openPath; }

std::optional<std::string> ConsoleShell::saveFile(std::string_view) { return answers_.savePath; }

void ConsoleShell::setTimerRunning(int timer, bool running) {
    // Timers 1 to 4 use indexes 1 to 4 of a five-element array, leaving index 0 unused. Any other
    // timer number is ignored when set and reads as not running.
    if (timer >= 1 && timer <= 4) timers_[timer] = running;
}

bool ConsoleShell::timerRunning(int timer) const { return timer >= 1 && timer <= 4 && timers_[timer]; }

}  // namespace tq
