#pragma once
// This program's folders in the user's home, by the XDG base-directory rules.
#include <string>

namespace tq {

// $XDG_CONFIG_HOME/tq350, else ~/.config/tq350. A relative variable is ignored, as the rules say.
std::string configFolder();
// $XDG_DATA_HOME/tq350, else ~/.local/share/tq350.
std::string dataFolder();

}  // namespace tq
