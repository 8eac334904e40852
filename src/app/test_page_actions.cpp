/*
 * Connects the test page of the main window to terminal jobs. Test mode is entered and left on
 * page changes, a double-click on the picture, exit and close. The file also wires the command,
 * gain, battery, board label and frequency step buttons, two timers, and the rules run when a
 * test-page setting changes. Every job goes through onContext, which builds a fresh terminal
 * context each time the event fires, so it uses the port chosen at that moment. The jobs' results
 * are discarded.
 */
#include "app/test_page_actions.h"

#include <QSpinBox>
#include <QTimer>
#include <QToolButton>

#include <string>

#include "app/app_session.h"
#include "app/qt_text.h"
#include "settings/catalogue.h"
#include "testpage/bit_error_display.h"
#include "testpage/board_label.h"
#include "testpage/calibration.h"
#include "testpage/test_commands.h"
#include "testpage/test_exit.h"
#include "testpage/test_mode.h"
#include "testpage/test_page_rules.h"

namespace tq::app {
namespace {

// Gain buttons are named by memberName from "B_G" and points 0 to 4; battery buttons are named
// from "B_Batt" and levels 1 and 4.
constexpr int kPoints = 5;
constexpr int kBatteryLevels[] = {1, 4};

// Runs a job on a context made now, on the port CBComm names now.
template <class Job>
auto onContext(AppSession& s, Job job) {
    // The session is captured by reference and must outlive every hook and connection made here;
    // the job is copied into the closure.
    return [&s, job] {
        auto ctx = s.terminalContext();
        job(ctx);
    };
}

void wireEntryAndExit(AppSession& s) {
    MainWindow& w = s.window();
    w.hooks().pageChangedByUser = [&s](Page page) {
        auto ctx = s.terminalContext();
        // Moving to the Test page enters test mode; moving to any other page exits it.
        if (page == Page::Test) (void)TSTestEnter(ctx); else TSTestExit(ctx);
    };
    w.hooks().pictureDoubleClicked = onContext(s, [](TerminalContext& ctx) { (void)TSTestEnter(ctx); });
    w.hooks().beforeExit = onContext(s, [](TerminalContext& ctx) { TSTestExit(ctx); });
    w.hooks().closing = onContext(s, [](TerminalContext& ctx) {
        TSTestExit(ctx);
        // Test mode is exited first, so the exit is sent while the port is still open.
        ctx.link.CloseCommPort();
    });
    s.terminalHooks().readEndedOnTestPage = onContext(s, [](TerminalContext& ctx) {
        ctx.shell.message(Icon::Information, kInfoCaption, "读取数据完成");
        (void)TSTestEnter(ctx);
    });
    QObject::connect(w.timer(4), &QTimer::timeout, &w, onContext(s, [](TerminalContext& ctx) { reenterTestMode(ctx); }));
    QObject::connect(w.timer(3), &QTimer::timeout, &w,
                     onContext(s, [](TerminalContext& ctx) { (void)showBitErrorReports(ctx); }));
}

void wireButtons(AppSession& s) {
    MainWindow& w = s.window();
    for (std::string_view name : testCommandButtons())
        w.onClick(std::string(name), onContext(s, [name](TerminalContext& ctx) { (void)runTestCommand(ctx, name); }));
    for (int point = 0; point < kPoints; ++point)
        w.onClick(memberName("B_G", point),
                  onContext(s, [point](TerminalContext& ctx) { (void)sampleGain(ctx, point); }));
    for (int level : kBatteryLevels)
        w.onClick(memberName("B_Batt", level),
                  onContext(s, [level](TerminalContext& ctx) { (void)calibrateBattery(ctx, level); }));
    w.onClick("B_WLABEL", onContext(s, [](TerminalContext& ctx) { (void)writeBoardLabel(ctx); }));

    // If CSpinButton1 is absent, the frequency arrows stay unwired; an up arrow steps up, and any
    // other arrow steps down.
    if (auto* spin = w.findChild<QWidget*>("CSpinButton1")) {
        for (QToolButton* arrow : spin->findChildren<QToolButton*>()) {
            const Step step = arrow->arrowType() == Qt::UpArrow ? Step::Up : Step::Down;
            QObject::connect(arrow, &QToolButton::clicked, &w,
                             onContext(s, [step](TerminalContext& ctx) { (void)stepTestFrequencies(ctx, step); }));
        }
    }
}

// Every change of a test-page setting, by the person or by code, runs its rule; CE_SineWaveStep
// sets the increment of CE_WAVE's spin buttons.
void wireChangeRules(AppSession& s) {
    // The rules receive a factory rather than a context, so each rule runs on a context made when
    // the change happens.
    observeTestPage(s.model(), [&s] { return s.terminalContext(); });
    auto showIncrement = [&s] {
        if (auto* wave = s.window().findChild<QSpinBox*>("CE_WAVE")) wave->setSingleStep(sineWaveIncrement(s.model()));
    };
    // Set once at start, so the increment matches CE_SineWaveStep before any change arrives.
    showIncrement();
    // The observer's id is not kept, so this observer is never removed here.
    s.model().observe([showIncrement](const std::string& name, Change what) {
        if (name == "CE_SineWaveStep" && what == Change::Value) showIncrement();
    });
}

}  // namespace

void wireTestPageActions(AppSession& s) {
    wireEntryAndExit(s);
    wireButtons(s);
    wireChangeRules(s);
}

}  // namespace tq::app
