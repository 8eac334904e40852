#pragma once
// The status-bar banner, one tick of Timer1.
#include <string_view>

namespace tq {

struct AppState;
class Shell;

inline constexpr std::string_view kBannerText = "终端写频软件";

// Panel 0 shows the banner: one text, always the same. It takes the panel back after the call
// test (which stops Timer1 while it shows its own state there).
void bannerTick(AppState& state, Shell& shell);

}  // namespace tq
