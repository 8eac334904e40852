#pragma once
// The texts of the page's own controls (the port, the demonstration terminal, undo, exports),
// by the key the page's script uses, in Chinese; shown through the language of the run.
#include <span>
#include <string_view>

namespace tq::web {

struct PageText {
    std::string_view key;
    std::string_view chinese;
};

std::span<const PageText> pageTexts();

}  // namespace tq::web
