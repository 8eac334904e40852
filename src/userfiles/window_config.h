#pragma once
// What the window remembers between runs, in the user's tq350.ini beside its language:
//
//   [window]
//   folder=/home/me/radios        the folder the file dialogs used last
//   geometry=AdnQywADAAAA...      the window's place and size, as the window system gives them
//   pages=en|Sans,9,...|977       the width every page took whole, and for which language and look
//
// Nothing here is needed: a missing or unreadable value leaves the window as it starts anew.
#include <optional>
#include <string>
#include <string_view>

namespace tq {

// Empty when none is remembered.
std::string rememberedFolder();
// The folder of a file the person chose; false when it cannot be kept (the file cannot be
// written, or the name holds a line break, which a line of the file cannot).
[[nodiscard]] bool rememberFolderOf(std::string_view chosenFile);

std::string rememberedGeometry();
[[nodiscard]] bool rememberGeometry(std::string_view text);

// The width the window's pages took whole the last time they were built with this look (the
// language, font and style, as the window names them); nullopt when it was another or none.
std::optional<int> rememberedPagesWidth(std::string_view look);
[[nodiscard]] bool rememberPagesWidth(std::string_view look, int width);

}  // namespace tq
