/*
 * Each Timer1 tick puts the same banner text back in panel 0.
 */
#include "settings/banner.h"

#include "settings/app_state.h"
#include "shell/shell.h"

namespace tq {

void bannerTick(AppState&, Shell& shell) { shell.setStatus(0, kBannerText); }

}  // namespace tq
