/*
 * Holds one run of the window program. The constructor builds the main window, with every page or
 * only the first. It then makes the progress notice as the window's child and the QtShell over
 * both, hooks the banner tick to timer 1 and wires the editing rules. complete() builds the
 * remaining pages and wires each action group, at most once. terminalContext() assembles a new
 * context from the session's members on each call.
 */
#include "app/app_session.h"

#include <QTimer>

#include "app/channel_plan_actions.h"
#include "app/compare_actions.h"
#include "app/editing_rules.h"
#include "app/export_actions.h"
#include "app/file_keys.h"
#include "app/find_box.h"
#include "app/language_actions.h"
#include "app/messaging_actions.h"
#include "app/port_actions.h"
#include "app/row_actions.h"
#include "app/terminal_actions.h"
#include "app/update_actions.h"
#include "app/write_actions.h"
#include "app/test_page_actions.h"
#include "app/qt_text.h"
#include "link/port_names.h"
#include "settings/banner.h"
#include "userfiles/frequency_display_config.h"

namespace tq::app {

// Members initialise in declaration order: model_ and state_ come before window_, which needs
// them. notice_ needs window_, and shell_ needs both.
AppSession::AppSession(Start start)
    : window_(std::make_unique<MainWindow>(
          model_, state_, start == Start::Quick ? MainWindow::Pages::FirstOnly : MainWindow::Pages::All)),
      notice_(new WriteDataForm(window_.get())),
      shell_(std::make_unique<QtShell>(*window_, *notice_)) {
    QObject::connect(window_->timer(1), &QTimer::timeout, window_.get(),
                     [this] { bannerTick(state_, *shell_); });

    window_->setFrequenciesInMhz(frequenciesInMhz());
    wireEditingRules(*window_, model_, *shell_);
    // Quick leaves the rest to a later complete() call, and completed_ stops a second call from
    // building pages twice.
    if (start == Start::Complete) complete();
}

void AppSession::complete() {
    if (completed_) return;
    completed_ = true;
    window_->buildRemainingPages();
    wireTerminalActions(*this);
    wireChannelPlanActions(*this);
    wireRowActions(*this);
    wireFileKeys(*this);
    wireWriteActions(*this);
    wireCompareActions(*this);
    wireExportActions(*this);
    wireFindBox(*this);
    wireMessagingActions(*this);
    wireUpdateActions(*this);
    wireTestPageActions(*this);
    wirePortActions(*this);
    wireLanguageActions(*this);
}

TerminalContext AppSession::terminalContext() {
    // The port name is read from CBComm on every call, so a port change takes effect at the next
    // job.
    return TerminalContext{model_, state_, *shell_, link_, comPortName(model_.value("CBComm")), localTimeNow, hooks_};
}

// Left to the implicit order, shell_ would be destroyed before window_, whose handlers still reach
// it.
AppSession::~AppSession() {
    // The window's handlers use the shell; the window goes first.
    window_.reset();
}

}  // namespace tq::app
