/*
 * Runs the page's buttons, page switches, timers and leaving against one session's settings model,
 * state, shell and serial link. Each entry point builds a TerminalContext from the session's
 * members and hands it to the core's operations. click looks the name up first in a table of plain
 * actions, then among fixed and generated button names. The constructor wires the link to the
 * browser's port opener, failure hint and waits. It also sets hooks that keep a backup of each
 * memory read and call TSTestEnter when a read ends on the test page.
 */
#include "web_session.h"

#include "messaging/call_test.h"
#include "messaging/short_message.h"
#include "paramfile/param_file_ops.h"
#include "programming/channel_plan_ops.h"
#include "programming/read_terminal.h"
#include "settings/banner.h"
#include "settings/catalogue.h"
#include "settings/grid_titles.h"
#include "settings/presets.h"
#include "settings/undo.h"
#include "testpage/board_label.h"
#include "testpage/bit_error_display.h"
#include "testpage/calibration.h"
#include "testpage/test_commands.h"
#include "testpage/test_exit.h"
#include "testpage/test_mode.h"
#include "testpage/test_page_rules.h"
#include "update/download.h"
#include "update/download_kinds.h"
#include "update/dsp_update.h"
#include "userfiles/raw_backup.h"
#include "web_picture.h"
#include "web_serial_port.h"

namespace tq::web {
namespace {

// A button name and a plain function. The lambdas in kActions capture nothing, so they convert to
// this pointer.
struct Action {
    std::string_view name;
    void (*run)(WebSession& s, TerminalContext& ctx);
};

// The buttons whose action needs nothing but the session and a context.
constexpr Action kActions[] = {
    {"BReadv",
     [](WebSession& s, TerminalContext& ctx) {
         // Reading, loading a file and importing a plan run only when settleUnsavedEdits returns
         // true. Saving and exporting skip that check.
         if (settleUnsavedEdits(s.model(), s.shell())) (void)readTerminal(ctx);
     }},
    {"Bwritefile", [](WebSession& s, TerminalContext&) { (void)saveParamFile(s.model(), s.shell()); }},
    {"Breadfile",
     [](WebSession& s, TerminalContext&) {
         if (settleUnsavedEdits(s.model(), s.shell())) (void)loadParamFile(s.model(), s.state(), s.shell());
     }},
    {"ChannelPlanExport", [](WebSession& s, TerminalContext&) { (void)exportChannelPlanFile(s.model(), s.shell()); }},
    {"ChannelPlanImport",
     [](WebSession& s, TerminalContext&) {
         if (settleUnsavedEdits(s.model(), s.shell())) (void)importChannelPlanFile(s.model(), s.shell());
     }},
    {"Undo", [](WebSession& s, TerminalContext&) { (void)undoEdit(s.model(), s.state()); }},
    {"Redo", [](WebSession& s, TerminalContext&) { (void)redoEdit(s.model(), s.state()); }},
    {"Button5", [](WebSession&, TerminalContext& ctx) { (void)updateDspClicked(ctx); }},
    {"Button6", [](WebSession& s, TerminalContext&) { applyPreset(s.model(), Preset::AllMenus); }},
    {"Button7", [](WebSession& s, TerminalContext&) { applyPreset(s.model(), Preset::CommonMenus); }},
    {"Button14", [](WebSession& s, TerminalContext&) { applyPreset(s.model(), Preset::NoMenus); }},
    {"Button10", [](WebSession& s, TerminalContext&) { applyTimeDefaults(s.model()); }},
    {"BMess", [](WebSession&, TerminalContext& ctx) { (void)sendOutgoing(ctx, outgoingFor("BMess")); }},
    {"BCall", [](WebSession&, TerminalContext& ctx) { (void)sendOutgoing(ctx, outgoingFor("BCall")); }},
    {"B_Call", [](WebSession& s, TerminalContext&) { startCallTest(s.shell()); }},
    {"B_WLABEL", [](WebSession&, TerminalContext& ctx) { (void)writeBoardLabel(ctx); }},
    {"B_Batt1", [](WebSession&, TerminalContext& ctx) { (void)calibrateBattery(ctx, 1); }},
    {"B_Batt4", [](WebSession&, TerminalContext& ctx) { (void)calibrateBattery(ctx, 4); }},
    {"CSpinButton1:up", [](WebSession&, TerminalContext& ctx) { (void)stepTestFrequencies(ctx, Step::Up); }},
    {"CSpinButton1:down", [](WebSession&, TerminalContext& ctx) { (void)stepTestFrequencies(ctx, Step::Down); }},
};

// Number of gain sample points: click matches names that memberName builds from "B_G" and each
// point from 0 through 4.
constexpr int kGainPoints = 5;

}  // namespace

WebSession::WebSession()
    : link_(webOpener(), [](std::string_view, const std::string&, const OpenFailure& failure) {
          return webOpenFailureHint(failure);
      }),
      random_(systemRandomIndex()) {
    // Waits the link asks for go through the browser's timer via webWaitMs, so the page is not
    // frozen.
    link_.setWaiter(&webWaitMs);
    fillGridTitles(model_);
    keepBackups(hooks_);
    // lastBackup_ changes only when keepMemoryBackup yields a value; otherwise the previous backup
    // stays.
    hooks_.memoryRead = [this](const TerminalMemory& memory) {
        if (auto kept = keepMemoryBackup(memory)) lastBackup_ = *kept;
    };
    // Builds a fresh context when the read ends rather than holding one from construction.
    hooks_.readEndedOnTestPage = [this] {
        auto ctx = context();
        ctx.shell.message(Icon::Information, kInfoCaption, "读取数据完成");
        (void)TSTestEnter(ctx);
    };
    observeTestPage(model_, [this] { return context(); });
}

TerminalContext WebSession::context() {
    return TerminalContext{model_, state_, shell_, link_, portName_, localTimeNow, hooks_};
}

// Returns true when any handler matched the name, whatever that handler's own result, which is
// discarded; it returns false when no handler knows the name. kActions is searched first, so a
// name found there wins over any later match.
bool WebSession::click(std::string_view name) {
    auto ctx = context();
    for (const Action& a : kActions) {
        if (a.name != name) continue;
        a.run(*this, ctx);
        return true;
    }
    if (name == "Button1") {
        fillRandomCallPassword(model_, random_);
        return true;
    }
    for (std::string_view button : testCommandButtons()) {
        if (button != name) continue;
        (void)runTestCommand(ctx, name);
        return true;
    }
    for (int point = 0; point < kGainPoints; ++point) {
        if (memberName("B_G", point) != name) continue;
        (void)sampleGain(ctx, point);
        return true;
    }
    // Download buttons get the browser's picture source, so pictures go through the page's
    // preview.
    if (downloadKindForButton(name)) {
        (void)downloadClicked(ctx, name, webPictureSource());
        return true;
    }
    return false;
}

void WebSession::pageChanged(Page page) {
    auto ctx = context();
    if (page == Page::Test) (void)TSTestEnter(ctx);
    else TSTestExit(ctx);
}

void WebSession::pictureDoubleClicked() {
    auto ctx = context();
    (void)TSTestEnter(ctx);
}

// Timers are numbered 1 to 4; any other number does nothing.
void WebSession::timerTick(int timer) {
    auto ctx = context();
    switch (timer) {
        case 1: bannerTick(state_, shell_); break;
        case 2: callTestTick(ctx); break;
        case 3: (void)showBitErrorReports(ctx); break;
        case 4: reenterTestMode(ctx); break;
        default: break;
    }
}

// TSTestExit runs while the link is still open, and the port is closed only after it.
void WebSession::leaving() {
    auto ctx = context();
    TSTestExit(ctx);
    link_.CloseCommPort();
}

}  // namespace tq::web
