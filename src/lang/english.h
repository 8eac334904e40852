#pragma once
// The English of every text the program shows, keyed by the Chinese text itself. A key with
// printf conversions ("打开串口%s错误") is a template: it stands for every text formatted from
// it, and its English takes the same conversions in the same order.
#include <span>
#include <string_view>
#include <vector>

namespace tq {

struct Gloss {
    std::string_view chinese;
    std::string_view english;
};

// The window: page, group and column titles, captions, hints, item lists, buttons, dialogs.
std::span<const Gloss> windowGlosses();
// What operations tell the person: messages, captions, status and progress texts, filters.
std::span<const Gloss> messageGlosses();
// The help dialog, line by line.
std::span<const Gloss> helpGlosses();
// The web page's own controls and messages.
std::span<const Gloss> webGlosses();

// All of them.
const std::vector<Gloss>& englishGlosses();

}  // namespace tq
