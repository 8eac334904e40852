// Any file as a bitmap to download. The first byte chooses whether the file is the rest of
// the input as it stands or padded with zeros to a full bitmap's 230454 bytes, so that short
// inputs reach the pixels too. A picture is accepted only with the header it must have, and
// is then exactly the screen's size; a bitmap has the terminal's shape exactly when its header
// says so.
#include <cstdint>
#include <string>

#include "support/fuzz_input.h"
#include "support/scratch_files.h"
#include "update/input_file.h"
#include "update/picture_loader.h"

using namespace tq;

namespace {

constexpr std::size_t kBitmapBytes = 54 + kPictureBytes;

std::int32_t le32(const std::string& b, std::size_t at) {
    return static_cast<std::int32_t>(static_cast<std::uint8_t>(b[at]) | static_cast<std::uint8_t>(b[at + 1]) << 8 |
                                     static_cast<std::uint8_t>(b[at + 2]) << 16 |
                                     static_cast<std::uint32_t>(static_cast<std::uint8_t>(b[at + 3])) << 24);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzz::FuzzInput input(data, size);
    const bool padded = input.byte() & 1;
    std::string bytes(input.rest());
    if (padded && bytes.size() < kBitmapBytes) bytes.resize(kBitmapBytes, '\0');

    InputFile file;
    fuzz::require(file.open(fuzz::ScratchFiles::instance().write("picture.bmp", bytes)), "the file opens");
    const BitmapRead read = readPictureBitmap(file);
    const auto& picture = read.image;
    const bool shape = bytes.size() >= 54 && bytes[0] == 'B' && bytes[1] == 'M' && le32(bytes, 18) == kPictureWidth &&
                       (le32(bytes, 22) == kPictureHeight || le32(bytes, 22) == -kPictureHeight) &&
                       bytes[28] == 24 && bytes[29] == 0;
    fuzz::require(read.pictureShape == shape, "the shape is judged by the header's shape alone");
    if (!picture) return 0;
    fuzz::require(picture->size() == kPictureBytes, "a picture fills the screen");
    fuzz::require(bytes.size() >= kBitmapBytes && bytes[0] == 'B' && bytes[1] == 'M' &&
                      le32(bytes, 2) == static_cast<std::int32_t>(kBitmapBytes) && le32(bytes, 18) == kPictureWidth &&
                      (le32(bytes, 22) == kPictureHeight || le32(bytes, 22) == -kPictureHeight) && bytes[28] == 24 &&
                      bytes[29] == 0,
                  "only a 240 x 320 24-bit bitmap is a picture");
    return 0;
}
