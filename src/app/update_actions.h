#pragma once
// The buttons that load something into the terminal: the DSP program update and the four
// downloads (font library, boot, power-off and wallpaper pictures).
namespace tq::app {

class AppSession;

void wireUpdateActions(AppSession& session);

}  // namespace tq::app
