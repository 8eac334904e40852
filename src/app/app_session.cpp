#include "app/app_session.h"

#include <QTimer>

#include "settings/banner.h"

namespace tq::app {

AppSession::AppSession()
    : window_(std::make_unique<MainWindow>(model_, state_)),
      notice_(new WriteDataForm(window_.get())),
      shell_(std::make_unique<QtShell>(*window_, *notice_)) {
    QObject::connect(window_->timer(1), &QTimer::timeout, window_.get(),
                     [this] { bannerTick(state_, *shell_); });
}

AppSession::~AppSession() {
    // The window's handlers use the shell; the window goes first.
    window_.reset();
}

}  // namespace tq::app
