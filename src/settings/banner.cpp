#include "settings/banner.h"

#include "settings/app_state.h"
#include "shell/shell.h"

namespace tq {

void bannerTick(AppState& state, Shell& shell) {
    shell.setStatus(0, state.bannerPhase ? kBannerAltText : kBannerText);
    state.bannerPhase = !state.bannerPhase;
}

}  // namespace tq
