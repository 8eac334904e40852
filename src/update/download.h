#pragma once
// The four download buttons: the font library ("&D字库下载") and the boot, power-off and
// wallpaper pictures, sent in 128-byte frames after a handshake that names the kind.
#include <string_view>

#include "programming/terminal_context.h"
#include "update/picture_source.h"

namespace tq {

// The click they share; the kind comes from the button's name. The person picks the file
// (*.bin for the font library, whose path must hold "HZK" or "hzk"; *.bmp for a picture,
// which must be a 240 x 320 24-bit bitmap), and it is sent. With otherPictures, the picture
// dialog offers every picture too, and a file that is not such a bitmap goes to otherPictures
// (an exact bitmap never does). True when the terminal took it all. A cancelled dialog, a
// declined picture or an unknown button answers false and shows nothing; every other outcome
// has been shown.
[[nodiscard]] bool downloadClicked(TerminalContext& ctx, std::string_view button,
                                   const PictureSource& otherPictures = {});

}  // namespace tq
