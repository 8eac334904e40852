#pragma once
// What the window calls when a text field loses the focus.
#include <functional>
#include <string>

namespace tq::app {

// True sends the focus back to the field. `refocus` puts it back at once, so that a check can
// do that before its message shows.
using FieldExitHandler =
    std::function<bool(const std::string& name, const std::function<void()>& refocus)>;

}  // namespace tq::app
