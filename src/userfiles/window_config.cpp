/*
 * Keeps the window's folder, geometry and pages width as single keys of the [window] section, and
 * each read makes a fresh readUserConfig call. Every write goes through remember, which refuses
 * line breaks and writes nothing when the stored value already matches.
 */
#include "userfiles/window_config.h"

#include <charconv>

#include "userfiles/user_config.h"

namespace tq {
namespace {

constexpr std::string_view kSection = "window";
constexpr std::string_view kFolder = "folder";
constexpr std::string_view kGeometry = "geometry";
constexpr std::string_view kPages = "pages";

std::string remembered(std::string_view key) { return readUserConfig().value(kSection, key).value_or(""); }

bool remember(std::string_view key, std::string_view value) {
    if (value.find_first_of("\r\n") != std::string_view::npos) return false;
    if (remembered(key) == value) return true;  // nothing to write
    return setUserConfigValue(kSection, key, value);
}

}  // namespace

std::string rememberedFolder() { return remembered(kFolder); }

bool rememberFolderOf(std::string_view chosenFile) {
    const std::size_t slash = chosenFile.rfind('/');
    if (slash == std::string_view::npos) return false;
    // For /a/b.ini the folder is /a, and for /b.ini it is / rather than an empty string. A name
    // without a slash keeps nothing.
    return remember(kFolder, slash == 0 ? std::string_view("/") : chosenFile.substr(0, slash));
}

std::string rememberedGeometry() { return remembered(kGeometry); }

bool rememberGeometry(std::string_view text) { return remember(kGeometry, text); }

std::optional<int> rememberedPagesWidth(std::string_view look) {
    const std::string kept = remembered(kPages);
    // The last bar splits the look from the width, so a look may itself hold bars: en|Sans|977 is
    // the look en|Sans with width 977.
    const std::size_t bar = kept.rfind('|');
    if (bar == std::string::npos || std::string_view(kept).substr(0, bar) != look) return std::nullopt;
    int width = 0;
    const char* first = kept.data() + bar + 1;
    const char* last = kept.data() + kept.size();
    auto [end, ec] = std::from_chars(first, last, width);
    // A width that is empty, trails other characters, overflows an int, or is zero or negative
    // counts as none remembered.
    if (ec != std::errc() || end != last || first == last || width <= 0) return std::nullopt;
    return width;
}

bool rememberPagesWidth(std::string_view look, int width) {
    return remember(kPages, std::string(look) + "|" + std::to_string(width));
}

}  // namespace tq
