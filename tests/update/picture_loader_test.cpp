/*
 * Writes bitmap bytes to a temporary file and reads them back through readPictureBitmap, checking
 * that bottom-up and top-down 240 x 320 files give the same RGB picture and that other shapes,
 * depths, stated sizes, signatures and truncations are refused.
 */
#include "update/picture_loader.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <fstream>

#include "update_fixture.h"

namespace tq {
namespace {

// The loader's answer for a file holding these bytes.
std::optional<PictureImage> load(const std::string& bytes) {
    // mkstemp replaces the X's with a unique name and creates the file; it is closed at once and
    // rewritten through a stream.
    char path[] = "/tmp/tq350-bitmap-XXXXXX";
    const int fd = ::mkstemp(path);
    EXPECT_GE(fd, 0);
    ::close(fd);
    std::ofstream(path, std::ios::binary) << bytes;
    InputFile file;
    EXPECT_TRUE(file.open(path));
    auto image = readPictureBitmap(file).image;
    ::unlink(path);
    return image;
}

TEST(PictureLoader, BottomUpAndTopDownFilesGiveTheSamePictureInRedGreenBlue) {
    const std::string expected = pictureRgb();
    for (std::int32_t height : {320, -320}) {
        SCOPED_TRACE(height);
        auto image = load(bitmapFile({.height = height}));
        ASSERT_TRUE(image);
        EXPECT_EQ(std::string(image->begin(), image->end()), expected);
    }
}

TEST(PictureLoader, RefusesEveryOtherBitmap) {
    std::string otherSignature = bitmapFile();
    otherSignature[1] = 'A';
    const std::string whole = bitmapFile();
    const struct {
        const char* name;
        std::string bytes;
    } cases[] = {
        {"landscape", bitmapFile({.width = 320, .height = 240})},
        {"8-bit", bitmapFile({.bitsPerPixel = 8})},
        {"another stated size", bitmapFile({.statedSize = 230455})},
        {"319 rows", bitmapFile({.height = 319})},
        {"not BM", otherSignature},
        {"one pixel byte short", whole.substr(0, whole.size() - 1)},
        {"header only", whole.substr(0, 54)},
        {"half a header", whole.substr(0, 30)},
        {"empty", ""},
    };
    for (const auto& c : cases) EXPECT_FALSE(load(c.bytes)) << c.name;
}

}  // namespace
}  // namespace tq
