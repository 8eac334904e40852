#include "cli/console_shell.h"

#include <unistd.h>

namespace tq {

ConsoleShell::ConsoleShell(ConsoleAnswers answers, std::FILE* out, std::FILE* err)
    : answers_(std::move(answers)), out_(out), err_(err), progressToTerminal_(::isatty(::fileno(err)) != 0) {}

Answer ConsoleShell::message(Icon icon, std::string_view, std::string_view text, Buttons buttons) {
    const std::string t(text);
    if (buttons == Buttons::OkCancel) {
        Answer a = answers_.yes ? Answer::Ok : Answer::Cancel;
        std::fprintf(err_, "%s\n  %s\n", t.c_str(),
                     a == Answer::Ok ? "answered OK (--yes)" : "answered Cancel (give --yes to answer OK)");
        std::fflush(err_);
        return a;
    }
    std::FILE* to = icon == Icon::Error ? err_ : out_;
    std::fprintf(to, "%s\n", t.c_str());
    std::fflush(to);
    return Answer::Ok;
}

void ConsoleShell::setStatus(int panel, std::string_view text) {
    if (panel >= 0 && panel < 3) status_[panel] = text;
}

void ConsoleShell::progressCaption(std::string_view) {}

void ConsoleShell::progressLabel(std::string_view text) { label_ = text; }

void ConsoleShell::progressSet(int percent) {
    if (!progressShown_ || !progressToTerminal_) return;
    // Every ten percent is enough for a log; the end and a restart from a lower figure print too.
    bool due = lastPercent_ < 0 || percent < lastPercent_ || percent >= lastPercent_ + 10 ||
               (percent == 100 && lastPercent_ != 100);
    if (!due) return;
    lastPercent_ = percent;
    std::fprintf(err_, "%s %d%%\n", label_.c_str(), percent);
    std::fflush(err_);
}

void ConsoleShell::progressShow() {
    progressShown_ = true;
    lastPercent_ = -1;
}

void ConsoleShell::progressClose() { progressShown_ = false; }

std::optional<std::string> ConsoleShell::openFile(std::string_view) { return answers_.openPath; }

std::optional<std::string> ConsoleShell::saveFile(std::string_view) { return answers_.savePath; }

void ConsoleShell::setTimerRunning(int timer, bool running) {
    if (timer >= 1 && timer <= 4) timers_[timer] = running;
}

bool ConsoleShell::timerRunning(int timer) const { return timer >= 1 && timer <= 4 && timers_[timer]; }

}  // namespace tq
