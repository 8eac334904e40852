// tq350 test [--com NAME] STEP...: the production-test page from a script. Enters the
// terminal's test mode as the page does ("TEST\r", then the test frequencies), runs the steps in
// order and always leaves test mode at the end. Every step is checked before anything is sent.
#include <charconv>
#include <chrono>
#include <cstdio>
#include <optional>
#include <span>
#include <string>
#include <thread>
#include <vector>

#include "cli/commands.h"
#include "cli/exit_codes.h"
#include "cli/terminal_session.h"
#include "image/field_checks.h"
#include "settings/catalogue.h"
#include "testpage/bit_error_display.h"
#include "testpage/board_label.h"
#include "testpage/calibration.h"
#include "testpage/test_commands.h"
#include "testpage/test_exit.h"
#include "testpage/test_mode.h"

namespace tq::cli {
namespace {

constexpr std::string_view kNotSent = "the command did not reach the terminal (the line is gone)";
constexpr auto kBerLook = std::chrono::milliseconds(100);  // how often `ber` looks for reports

using Args = std::span<const std::string>;

std::optional<int> number(std::string_view text) {
    int v = 0;
    auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), v);
    if (text.empty() || ec != std::errc() || end != text.data() + text.size()) return std::nullopt;
    return v;
}

bool between(std::string_view text, int lowest, int highest) {
    const auto v = number(text);
    return v && *v >= lowest && *v <= highest;
}

// A test frequency as the page's field takes it: up to seven digits that pass its check.
bool frequency(Shell& shell, const std::string& text) {
    if (text.empty() || text.size() > 7 || text.find_first_not_of("0123456789") != std::string::npos) return false;
    SettingsModel scratch;
    scratch.setText("Etxfreq0", GbkText(text));
    return !onFieldExit(scratch, shell, "Etxfreq0");
}

// A calibration value by its control name, within the control's range.
bool calibrationValue(Args a) {
    const SettingDef* d = isCalibrationValue(a[0]) ? catalogueEntry(a[0]) : nullptr;
    return d && between(a[1], d->min, d->max);
}

bool label(Shell& shell, const std::string& text) {
    if (!boardLabelCommand(GbkText(text))) {
        shell.message(Icon::Error, kErrorCaption, kLabelNotAscii);
        return false;
    }
    return text.size() <= 10;
}

// What a step reports when it fails (its message has been shown); true when it succeeded.
bool outcome(Shell& shell, CommandOutcome o) {
    if (o == CommandOutcome::NotWritten) shell.message(Icon::Error, kErrorCaption, kNotSent);
    return o == CommandOutcome::Sent;
}

bool sent(Shell& shell, bool whole) { return outcome(shell, whole ? CommandOutcome::Sent : CommandOutcome::NotWritten); }

bool press(TerminalContext& ctx, std::string_view control) { return outcome(ctx.shell, runTestCommand(ctx, control)); }

// A mode control set as a click sets it, then its command (also when it was already so).
bool setMode(TerminalContext& ctx, const char* control, bool on) {
    ctx.model.setChecked(control, on);
    return press(ctx, control);
}

void print(const std::string& line) {
    std::printf("%s\n", line.c_str());
    std::fflush(stdout);
}

// A value the terminal measured, as the field it fills: "E_rec2=300".
bool printed(TerminalContext& ctx, bool measured, std::string_view field, int number) {
    if (!measured) return false;
    const std::string name = memberName(field, number);
    print(name + "=" + ctx.model.text(name).bytes());
    return true;
}

bool watchBitErrors(TerminalContext& ctx, int seconds) {
    ctx.model.setChecked("CB_BER", true);
    if (!sent(ctx.shell, switchBitErrorDisplay(ctx))) return false;
    const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(seconds);
    for (auto now = std::chrono::steady_clock::now(); now < end; now = std::chrono::steady_clock::now()) {
        std::this_thread::sleep_for(std::min<std::chrono::steady_clock::duration>(kBerLook, end - now));
        for (const std::string& text : showBitErrorReports(ctx)) print("E_BER=" + text);
    }
    ctx.model.setChecked("CB_BER", false);
    return sent(ctx.shell, switchBitErrorDisplay(ctx));
}

struct StepDef {
    std::string_view name;
    std::size_t argCount;
    bool (*valid)(Shell& shell, Args args);  // nullptr: no arguments to check
    bool (*run)(TerminalContext& ctx, Args args);  // nullptr: a click on `button`
    std::string_view button = {};
};

constexpr StepDef kSteps[] = {
    {"freq", 2, [](Shell& sh, Args a) { return frequency(sh, a[0]) && frequency(sh, a[1]); },
     [](TerminalContext& ctx, Args a) {
         ctx.model.setText("Etxfreq0", GbkText(a[0]));
         ctx.model.setText("Erxfreq0", GbkText(a[1]));
         return press(ctx, "Bch");
     }},
    {"txmd", 0, nullptr, nullptr, "B_TXMD"},
    {"txad", 0, nullptr, nullptr, "B_TXAD"},
    {"ctcss", 0, nullptr, nullptr, "B_CTCSS"},
    {"rxad", 0, nullptr, nullptr, "B_RXAD"},
    {"dtmf", 0, nullptr, nullptr, "B_DTMF"},
    {"talk", 0, nullptr, nullptr, "B_TALK"},
    {"mute", 0, nullptr, nullptr, "B_TCLOSE"},
    {"digital", 0, nullptr, [](TerminalContext& ctx, Args) { return setMode(ctx, "RB_DIGIT", true); }},
    {"analog", 0, nullptr, [](TerminalContext& ctx, Args) { return setMode(ctx, "RB_ANA", true); }},
    {"emphasis", 1, [](Shell&, Args a) { return a[0] == "on" || a[0] == "off"; },
     [](TerminalContext& ctx, Args a) { return setMode(ctx, "CB_EM", a[0] == "on"); }},
    {"set", 2, [](Shell&, Args a) { return calibrationValue(a); },
     [](TerminalContext& ctx, Args a) {
         ctx.model.setValue(a[0], *number(a[1]));
         return sent(ctx.shell, sendCalibration(ctx, a[0]));
     }},
    {"gain", 1, [](Shell&, Args a) { return between(a[0], 0, 4); },
     [](TerminalContext& ctx, Args a) {
         const int point = *number(a[0]);
         return printed(ctx, sampleGain(ctx, point), "E_rec", point);
     }},
    {"battery", 1, [](Shell&, Args a) { return a[0] == "1" || a[0] == "4"; },
     [](TerminalContext& ctx, Args a) {
         const int level = *number(a[0]);
         return printed(ctx, calibrateBattery(ctx, level), "EBatt", level);
     }},
    {"label", 1, [](Shell& sh, Args a) { return label(sh, a[0]); },
     [](TerminalContext& ctx, Args a) {
         ctx.model.setText("EUserLabel", GbkText(a[0]));
         return writeBoardLabel(ctx);
     }},
    {"ber", 1, [](Shell&, Args a) { return between(a[0], 1, 86400); },
     [](TerminalContext& ctx, Args a) { return watchBitErrors(ctx, *number(a[0])); }},
    {"wait", 1, [](Shell&, Args a) { return between(a[0], 0, 3600000); },
     [](TerminalContext& ctx, Args a) {
         ctx.link.WaitMs(*number(a[0]));
         return true;
     }},
};

struct Step {
    const StepDef* def;
    Args args;
};

// The steps in order, or nullopt when one is unknown, lacks arguments or has a bad one.
std::optional<std::vector<Step>> parseSteps(Shell& shell, const std::vector<std::string>& words) {
    std::vector<Step> steps;
    for (std::size_t i = 0; i < words.size();) {
        const StepDef* def = nullptr;
        for (const StepDef& d : kSteps)
            if (d.name == words[i]) def = &d;
        if (!def || i + 1 + def->argCount > words.size()) return std::nullopt;
        Args args(words.data() + i + 1, def->argCount);
        if (def->valid && !def->valid(shell, args)) return std::nullopt;
        steps.push_back({def, args});
        i += 1 + def->argCount;
    }
    if (steps.empty()) return std::nullopt;
    return steps;
}

bool runSteps(TerminalContext& ctx, const std::vector<Step>& steps) {
    if (!TSTestEnter(ctx)) return false;
    for (const Step& s : steps)
        if (!(s.def->run ? s.def->run(ctx, s.args) : press(ctx, s.def->button))) return false;
    return true;
}

}  // namespace

bool testArguments(const Arguments& args) {
    ConsoleShell shell;  // a step's check may say why it refuses a value
    return parseSteps(shell, args.operands).has_value();
}

int testCommand(const Arguments& args) {
    ConsoleAnswers answers;
    answers.page = Page::Test;  // the test page is the active page throughout
    answers.testTab = true;
    TerminalSession session(args.port(), answers);
    session.state.testUnlocked = true;
    const auto steps = parseSteps(session.shell, args.operands);
    if (!steps) return args.usage();

    auto ctx = session.context();
    const bool done = runSteps(ctx, *steps);
    TSTestExit(ctx);  // whatever happened: the terminal must not stay in test mode
    return done ? kExitOk : kExitFailed;
}

}  // namespace tq::cli
