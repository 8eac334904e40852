#pragma once
// The terminal's full-screen picture from a 24-bit bitmap file.
#include <cstddef>
#include <cstdint>
#include <optional>
#include <vector>

#include "update/input_file.h"

namespace tq {

// 240 x 320 pixels, top row first, three bytes a pixel as red, green, blue.
inline constexpr int kPictureWidth = 240;
inline constexpr int kPictureHeight = 320;
inline constexpr std::size_t kPictureRowBytes = kPictureWidth * 3;
inline constexpr std::size_t kPictureBytes = kPictureRowBytes * kPictureHeight;

using PictureImage = std::vector<std::uint8_t>;

struct BitmapRead {
    // nullopt when the file is not the bitmap below, or holds fewer pixel bytes than its header
    // promises.
    std::optional<PictureImage> image;
    // "BM", 240 wide, 320 or -320 high, 24 bits a pixel, whatever the rest of the header says:
    // a bitmap made for the terminal, judged by these checks alone and never converted.
    bool pictureShape = false;
};

// Reads the bitmap from the start of the file: "BM", a stated file size of 54 + 230400,
// 240 pixels wide, 320 high (bottom-up) or -320 (top-down), 24 bits a pixel, the pixels from
// byte 54 on.
BitmapRead readPictureBitmap(InputFile& file);

}  // namespace tq
