#pragma once
// The status-bar banner, one tick of Timer1.
#include <string_view>

namespace tq {

struct AppState;
class Shell;

inline constexpr std::string_view kBannerText = "终端写频软件";
inline constexpr std::string_view kBannerAltText = "写频软件中文版";

// Panel 0 shows the alternate text while the phase is set, the start text otherwise; then the
// phase flips.
void bannerTick(AppState& state, Shell& shell);

}  // namespace tq
