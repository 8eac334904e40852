#pragma once
// Any picture Qt reads (PNG, JPEG, bitmaps of any size and depth) as the terminal's 240 x 320
// screen shows it. The window's preview and the full build's command line share it, so what
// the preview shows is what is sent.
#include <QImage>

#include <optional>
#include <string>

#include "update/picture_loader.h"
#include "update/picture_source.h"

namespace tq::app {

// The picture in the file, by its content whatever its name; a null image when Qt cannot read
// it. An EXIF orientation is applied, so a photo stands as it was taken.
QImage readPictureFile(const std::string& path);

// Fit scales by min(240/w, 320/h), crop by max(240/w, 320/h), sizes rounded to whole pixels;
// smooth scaling, centred (an odd pixel left over goes right or below), the rest black or the
// overflow cut. Transparent parts lie over black.
PictureImage terminalPicture(const QImage& source, PictureFit fit);

// The picture image as a QImage, to be shown.
QImage pictureAsImage(const PictureImage& picture);

// readPictureFile and terminalPicture; nullopt when the file holds no picture Qt reads.
std::optional<PictureImage> convertPictureFile(const std::string& path, PictureFit fit);

// Lets the command line convert pictures as the window does. Called once at start.
void enablePictureConversion();

}  // namespace tq::app
