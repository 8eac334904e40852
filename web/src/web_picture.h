#pragma once
// Pictures that are not an exact 240 x 320 24-bit bitmap, converted in the page: the browser
// decodes the file, the core scales the pixels (update/picture_fit.h), and the page's preview
// lets the person choose fit or crop before anything is sent, as the window's does.
#include "update/picture_source.h"

namespace tq::web {

PictureSource webPictureSource();

}  // namespace tq::web
