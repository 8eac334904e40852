/*
 * Turns a picture file into the terminal's fixed-size RGB byte image, and turns that image back
 * into a QImage for display. readPictureFile decodes the file by its content. terminalPicture
 * premultiplies the picture, scales it to the size scaledPictureSize picks, centres it on a zeroed
 * buffer and copies three bytes per pixel. pictureAsImage copies those rows into an RGB888 image.
 * convertPictureFile chains reading and converting, and enablePictureConversion hands it to
 * setPictureConverter.
 */
#include "app/picture_conversion.h"

#include <QFile>
#include <QImageReader>

#include <algorithm>

#include "update/picture_fit.h"

namespace tq::app {
namespace {

// Converts between QSize and PictureSize, so the scaling rule lives only in scaledPictureSize.
QSize scaledSize(QSize source, PictureFit fit) {
    const PictureSize s = scaledPictureSize({source.width(), source.height()}, fit);
    return {s.width, s.height};
}

}  // namespace

QImage readPictureFile(const std::string& path) {
    QImageReader reader(QFile::decodeName(QByteArray::fromStdString(path)));
    reader.setDecideFormatFromContent(true);
    reader.setAutoTransform(true);
    return reader.read();
}

PictureImage terminalPicture(const QImage& source, PictureFit fit) {
    // The buffer starts all zero, so every pixel the scaled picture does not cover stays black; a
    // null source returns this all-black picture.
    PictureImage out(kPictureBytes, 0);
    if (source.isNull()) return out;
    // Premultiplied, a pixel's colour is already what it shows over black.
    const QImage scaled = source.convertToFormat(QImage::Format_ARGB32_Premultiplied)
                              .scaled(scaledSize(source.size(), fit), Qt::IgnoreAspectRatio, Qt::SmoothTransformation)
                              .convertToFormat(QImage::Format_ARGB32_Premultiplied);
    // Negative when cropping, so the loops start at max(0, ...) and index the source at x - left.
    // A 300-wide crop on the 240-wide screen gives left = -30, so screen column 0 takes source
    // column 30; 239 wide gives left = 0, putting the odd pixel on the right.
    const int left = (kPictureWidth - scaled.width()) / 2;
    const int top = (kPictureHeight - scaled.height()) / 2;
    for (int y = std::max(0, top); y < std::min(kPictureHeight, top + scaled.height()); ++y) {
        const auto* line = reinterpret_cast<const QRgb*>(scaled.constScanLine(y - top));
        for (int x = std::max(0, left); x < std::min(kPictureWidth, left + scaled.width()); ++x) {
            const QRgb p = line[x - left];
            // Three bytes per pixel, red, green and blue; alpha is dropped, which for
            // premultiplied colour equals showing the pixel over black.
            auto* at = &out[static_cast<std::size_t>(y) * kPictureRowBytes + static_cast<std::size_t>(x) * 3];
            at[0] = static_cast<std::uint8_t>(qRed(p));
            at[1] = static_cast<std::uint8_t>(qGreen(p));
            at[2] = static_cast<std::uint8_t>(qBlue(p));
        }
    }
    return out;
}

QImage pictureAsImage(const PictureImage& picture) {
    QImage image(kPictureWidth, kPictureHeight, QImage::Format_RGB888);
    image.fill(Qt::black);
    // A buffer of the wrong size shows as plain black instead of being read past its end.
    if (picture.size() != kPictureBytes) return image;
    // Copied row by row because QImage scan lines may be padded; RGB888 stores bytes in the same
    // order as the buffer.
    for (int y = 0; y < kPictureHeight; ++y)
        std::copy_n(picture.begin() + static_cast<long>(y * kPictureRowBytes), kPictureRowBytes, image.scanLine(y));
    return image;
}

std::optional<PictureImage> convertPictureFile(const std::string& path, PictureFit fit) {
    const QImage image = readPictureFile(path);
    // An unreadable file gives nullopt here, whereas terminalPicture alone would return a black
    // picture.
    if (image.isNull()) return std::nullopt;
    return terminalPicture(image, fit);
}

void enablePictureConversion() { setPictureConverter(&convertPictureFile); }

}  // namespace tq::app
