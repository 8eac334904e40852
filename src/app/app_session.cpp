#include "app/app_session.h"

#include <QTimer>
#include <QWidget>

#include "app/channel_plan_actions.h"
#include "app/editing_rules.h"
#include "app/terminal_actions.h"
#include "app/qt_text.h"
#include "link/port_names.h"
#include "settings/banner.h"

namespace tq::app {

AppSession::AppSession()
    : window_(std::make_unique<MainWindow>(model_, state_)),
      notice_(new WriteDataForm(window_.get())),
      shell_(std::make_unique<QtShell>(*window_, *notice_)) {
    QObject::connect(window_->timer(1), &QTimer::timeout, window_.get(),
                     [this] { bannerTick(state_, *shell_); });

    wireEditingRules(*window_, model_, *shell_);
    wireTerminalActions(*this);
    wireChannelPlanActions(*this);

    // The port choice shows which device its name opens, so a USB cable's mapping is visible.
    auto showPortDevice = [this] {
        if (!window_) return;
        if (auto* combo = window_->findChild<QWidget*>("CBComm")) {
            const std::string name = comPortName(model_.value("CBComm"));
            combo->setToolTip(name.empty() ? QString() : qs(name + " -> " + portDevice(name)));
        }
    };
    showPortDevice();
    model_.observe([showPortDevice](const std::string& name, Change what) {
        if (name == "CBComm" && what == Change::Value) showPortDevice();
    });
}

TerminalContext AppSession::terminalContext() {
    return TerminalContext{model_, state_, *shell_, link_, comPortName(model_.value("CBComm")), localTimeNow, hooks_};
}

AppSession::~AppSession() {
    // The window's handlers use the shell; the window goes first.
    window_.reset();
}

}  // namespace tq::app
