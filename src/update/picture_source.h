#pragma once
// Pictures that are not an exact 240 x 320 24-bit bitmap: PNG, JPEG and bitmaps of any size and
// depth, scaled to the terminal's screen. Reading them takes an image library, which the core
// does without: the build that has one (the window's) supplies the conversion.
#include <functional>
#include <optional>
#include <string>

#include "update/picture_loader.h"

namespace tq {

// How an image of another shape fills the 240 x 320 screen: all of it, scaled down or up with
// its aspect kept and the rest black, or the screen filled and the overflow cut.
enum class PictureFit { Fit, Crop };

// What became of such a file.
struct ConvertedPicture {
    enum class Outcome {
        Ready,       // image holds the picture image to send
        Declined,    // the person (or the command line) decided not to send it; nothing to say
        Unreadable,  // not a picture the build can read
    };
    Outcome outcome = Outcome::Unreadable;
    PictureImage image;
};

// Asked for a file the bitmap loader refused, before anything is sent.
using PictureSource = std::function<ConvertedPicture(const std::string& path)>;

// Reads any picture file the build can read and converts it; nullopt when it cannot read it.
using PictureConverter = std::optional<PictureImage> (*)(const std::string& path, PictureFit fit);

// The converter of this build, set once at start by a build that has one; nullptr otherwise.
void setPictureConverter(PictureConverter converter);
PictureConverter pictureConverter();

}  // namespace tq
