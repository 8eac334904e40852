#pragma once
// A picture of any size as the terminal's 240 x 320 screen shows it, from its decoded pixels:
// the build that decodes pictures hands them over (the web page decodes them in the browser).
// The window scales with Qt; both take their sizes from scaledPictureSize, and the scaling here
// is the same kind (area averaging down, linear between pixel centres up), so both give the
// same picture to within a few steps of a colour at the edges of a shape.
#include <cstdint>
#include <span>

#include "update/picture_loader.h"
#include "update/picture_source.h"

namespace tq {

struct PictureSize {
    int width = 0;
    int height = 0;
};

// Fit scales by min(240/w, 320/h), crop by max(240/w, 320/h), sizes rounded to whole pixels
// (never below 1); the side that decides is exactly 240 or 320.
PictureSize scaledPictureSize(PictureSize source, PictureFit fit);

// Pixels as red, green, blue, alpha (not premultiplied), top row first, width * height * 4
// bytes. Scaled to scaledPictureSize, centred (an odd pixel left over goes right or below), the
// rest black or the overflow cut; transparent parts lie over black. An empty or short source
// gives a black screen.
PictureImage fitPicture(std::span<const std::uint8_t> rgba, PictureSize source, PictureFit fit);

}  // namespace tq
