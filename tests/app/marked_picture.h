#pragma once
// A 1000 x 500 picture with large single-colour marks, so every pixel checked lands well inside
// one colour after smooth scaling: white, a red block at the top left (0..399, 0..199) and a
// blue block in the centre (450..549, 200..299).
#include <QImage>

#include <array>
#include <cstdint>
#include <string>

#include "update/picture_loader.h"

namespace tq::app::testing {

inline QImage markedPicture() {
    QImage image(1000, 500, QImage::Format_RGB32);
    image.fill(Qt::white);
    for (int y = 0; y < 200; ++y)
        for (int x = 0; x < 400; ++x) image.setPixel(x, y, qRgb(255, 0, 0));
    for (int y = 200; y < 300; ++y)
        for (int x = 450; x < 550; ++x) image.setPixel(x, y, qRgb(0, 0, 255));
    return image;
}

using Rgb = std::array<int, 3>;
inline constexpr Rgb kRed{255, 0, 0}, kBlue{0, 0, 255}, kWhite{255, 255, 255}, kBlack{0, 0, 0};

// The pixel at x, y of a picture image (240 wide, top row first, red, green, blue).
inline Rgb pixelAt(const PictureImage& picture, int x, int y) {
    const std::size_t at = static_cast<std::size_t>(y) * kPictureRowBytes + static_cast<std::size_t>(x) * 3;
    return {picture.at(at), picture.at(at + 1), picture.at(at + 2)};
}

}  // namespace tq::app::testing
