/*
 * Keeps one static table of the four download kinds and finds an entry by button or by
 * command-line word with a linear scan, so the pointers returned point into that table and stay
 * valid for the whole run.
 */
#include "update/download_kinds.h"

namespace tq {

std::span<const DownloadKind> downloadKinds() {
    static constexpr DownloadKind kinds[] = {
        {"B_DHZK", "font", 0, Payload::FontLibrary},
        {"B_FACEBMP", "boot", 1, Payload::Picture},
        {"B_OFFBMP", "off", 2, Payload::Picture},
        {"B_GRDBMP", "wallpaper", 3, Payload::Picture},
    };
    return kinds;
}

const DownloadKind* downloadKindForButton(std::string_view button) {
    for (const DownloadKind& k : downloadKinds())
        if (k.button == button) return &k;
    return nullptr;
}

const DownloadKind* downloadKindNamed(std::string_view name) {
    for (const DownloadKind& k : downloadKinds())
        if (k.name == name) return &k;
    return nullptr;
}

}  // namespace tq
