/*
 * Reads a 54-byte bitmap header, accepts only the terminal's exact picture shape and stated size,
 * then reads the 230400 pixel bytes and turns them into top-down red, green, blue rows.
 */
#include "update/picture_loader.h"

#include <algorithm>
#include <array>

namespace tq {
namespace {

constexpr std::size_t kHeaderBytes = 54;  // file header 14 + info header 40

std::int32_t le32(const std::uint8_t* p) {
    return static_cast<std::int32_t>(static_cast<std::uint32_t>(p[0]) | static_cast<std::uint32_t>(p[1]) << 8 |
                                     static_cast<std::uint32_t>(p[2]) << 16 | static_cast<std::uint32_t>(p[3]) << 24);
}

int le16(const std::uint8_t* p) { return p[0] | p[1] << 8; }

}  // namespace

BitmapRead readPictureBitmap(InputFile& file) {
    std::array<std::uint8_t, kHeaderBytes> h{};
    // A header shorter than 54 bytes gives no image and pictureShape false.
    if (file.read(h) != h.size()) return {};
    const std::int32_t height = le32(&h[22]);
    BitmapRead out;
    out.pictureShape = h[0] == 'B' && h[1] == 'M' && le32(&h[18]) == kPictureWidth &&
                       (height == kPictureHeight || height == -kPictureHeight) && le16(&h[28]) == 24;
    // The result carries pictureShape even when this size check fails; the size must be exactly 54
    // + 230400 = 230454.
    if (!out.pictureShape || le32(&h[2]) != static_cast<std::int32_t>(kHeaderBytes + kPictureBytes)) return out;

    PictureImage image(kPictureBytes);
    if (file.read(image) != image.size()) return out;
    // Bitmaps store blue, green, red; swapping bytes 0 and 2 of each pixel gives red, green, blue,
    // and rows of 720 bytes are already a multiple of 4, so there is no padding to skip.
    for (std::size_t i = 0; i < image.size(); i += 3) std::swap(image[i], image[i + 2]);
    if (height > 0) {  // stored bottom-up
        // Swaps row r with row 319 - r for r from 0 to 159, so row 0 trades places with row 319.
        for (int r = 0; r < kPictureHeight / 2; ++r) {
            auto top = image.begin() + static_cast<long>(r * kPictureRowBytes);
            auto bottom = image.begin() + static_cast<long>((kPictureHeight - 1 - r) * kPictureRowBytes);
            std::swap_ranges(top, top + static_cast<long>(kPictureRowBytes), bottom);
        }
    }
    out.image = std::move(image);
    return out;
}

}  // namespace tq
