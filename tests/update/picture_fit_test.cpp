// Decoded pixels of any size onto the terminal's 240 x 320 screen, without an image library.
#include "update/picture_fit.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <vector>

namespace tq {
namespace {

using Rgba = std::array<std::uint8_t, 4>;
using Rgb = std::array<int, 3>;
constexpr Rgba kOpaqueWhite{255, 255, 255, 255};

// Source pixels as RGBA, four bytes each, row by row, first filled with one colour.
struct Pixels {
    int w, h;
    std::vector<std::uint8_t> bytes;
    Pixels(int width, int height, Rgba fill) : w(width), h(height) {
        for (int i = 0; i < w * h; ++i) bytes.insert(bytes.end(), fill.begin(), fill.end());
    }
    // Pixel (x, y) starts at byte (y * w + x) * 4.
    void set(int x, int y, Rgba p) { std::copy(p.begin(), p.end(), bytes.begin() + (y * w + x) * 4); }
    // Fills the half-open rectangle from (x0, y0) up to, not including, (x1, y1).
    void fill(int x0, int y0, int x1, int y1, Rgba p) {
        for (int y = y0; y < y1; ++y)
            for (int x = x0; x < x1; ++x) set(x, y, p);
    }
    PictureImage fitted(PictureFit fit) const { return fitPicture(bytes, {w, h}, fit); }
};

// RGB of a screen pixel, in rows kPictureRowBytes long with three bytes per pixel.
Rgb at(const PictureImage& p, int x, int y) {
    const std::size_t i = static_cast<std::size_t>(y) * kPictureRowBytes + static_cast<std::size_t>(x) * 3;
    return {p.at(i), p.at(i + 1), p.at(i + 2)};
}

// True when rows first up to end are all zero bytes.
bool blackRows(const PictureImage& p, int first, int end) {
    return std::all_of(p.begin() + first * static_cast<long>(kPictureRowBytes),
                       p.begin() + end * static_cast<long>(kPictureRowBytes), [](std::uint8_t b) { return b == 0; });
}

TEST(PictureFit, SizesFollowTheSideThatDecides) {
    const struct {
        PictureSize source;
        PictureFit fit;
        int w, h;
    } cases[] = {
        {{1000, 500}, PictureFit::Fit, 240, 120}, {{1000, 500}, PictureFit::Crop, 640, 320},
        {{240, 320}, PictureFit::Fit, 240, 320},  {{240, 320}, PictureFit::Crop, 240, 320},
        {{100, 100}, PictureFit::Fit, 240, 240},  {{100, 100}, PictureFit::Crop, 320, 320},
        {{1, 1000}, PictureFit::Fit, 1, 320},     {{333, 1}, PictureFit::Crop, 106560, 320},
    };
    for (const auto& c : cases) {
        // Fit scales by the smaller of 240 / width and 320 / height, Crop by the larger: 1000 x
        // 500 gives 0.24, so 240 x 120, and 0.64, so 640 x 320, and 1 x 1000 keeps a width of 1
        // rather than 0.
        const PictureSize s = scaledPictureSize(c.source, c.fit);
        EXPECT_EQ(s.width, c.w) << c.source.width << "x" << c.source.height;
        EXPECT_EQ(s.height, c.h) << c.source.width << "x" << c.source.height;
    }
}

// The window's marked picture: white, a red block at the top left, a blue one in the centre.
TEST(PictureFit, AWidePictureFitsWithBlackBarsOrFillsTheScreenCropped) {
    Pixels marked(1000, 500, kOpaqueWhite);
    marked.fill(0, 0, 400, 200, {255, 0, 0, 255});
    marked.fill(450, 200, 550, 300, {0, 0, 255, 255});
    const PictureImage fit = marked.fitted(PictureFit::Fit), crop = marked.fitted(PictureFit::Crop);
    // Fit gives 240 x 120, centred with (320 - 120) / 2 = 100 black rows above and below.
    EXPECT_TRUE(blackRows(fit, 0, 100));
    EXPECT_TRUE(blackRows(fit, 220, 320));
    // The red block 400 x 200 shrinks to 96 x 48, so row 20 of the picture, screen row 120, is
    // red.
    EXPECT_EQ(at(fit, 20, 120), (Rgb{255, 0, 0}));
    EXPECT_EQ(at(fit, 120, 160), (Rgb{0, 0, 255}));
    EXPECT_EQ(at(fit, 120, 100), (Rgb{255, 255, 255}));
    EXPECT_EQ(at(fit, 120, 219), (Rgb{255, 255, 255}));
    // Crop gives 640 x 320 with 200 columns cut on the left: screen column 62 maps to source
    // column 262 / 0.64 = 409, past the red block's 400.
    EXPECT_EQ(at(crop, 20, 20), (Rgb{255, 0, 0}));
    EXPECT_EQ(at(crop, 62, 20), (Rgb{255, 255, 255}));
    EXPECT_EQ(at(crop, 120, 160), (Rgb{0, 0, 255}));
    EXPECT_EQ(at(crop, 0, 319), (Rgb{255, 255, 255}));
}

TEST(PictureFit, ShrinkingAveragesAndGrowingHoldsTheEdges) {
    // Single black and white pixels, halved: every pixel is their average.
    Pixels checks(480, 640, kOpaqueWhite);
    // Black on alternating pixels, shifted each row, so each 2 x 2 block holds two black and two
    // white.
    for (int y = 0; y < 640; ++y)
        for (int x = (y % 2); x < 480; x += 2) checks.set(x, y, {0, 0, 0, 255});
    const PictureImage halved = checks.fitted(PictureFit::Fit);
    // The average 127.5 comes out as 128.
    for (int i = 0; i < 240 * 320; ++i) ASSERT_EQ(at(halved, i % 240, i / 240), (Rgb{128, 128, 128})) << i;

    // One pixel grown to the screen's width, centred: red where it lies, black above and below.
    const PictureImage grown = Pixels(1, 1, {200, 10, 0, 255}).fitted(PictureFit::Fit);
    // 1 x 1 fits as 240 x 240, leaving 40 black rows above and below.
    EXPECT_TRUE(blackRows(grown, 0, 40));
    EXPECT_TRUE(blackRows(grown, 280, 320));
    EXPECT_EQ(at(grown, 0, 40), (Rgb{200, 10, 0}));
    EXPECT_EQ(at(grown, 239, 279), (Rgb{200, 10, 0}));
}

TEST(PictureFit, AnExactSizeKeepsEveryPixelAndTransparentPartsLieOverBlack) {
    Pixels p(240, 320, {0, 0, 0, 0});
    p.fill(0, 0, 120, 160, {255, 255, 255, 128});
    for (int y = 160; y < 320; ++y)
        for (int x = 0; x < 240; ++x) p.set(x, y, {static_cast<std::uint8_t>(x), static_cast<std::uint8_t>(y - 160), 30, 255});
    for (PictureFit fit : {PictureFit::Fit, PictureFit::Crop}) {
        const PictureImage picture = p.fitted(fit);
        // White at alpha 128 over black gives 128; fully transparent pixels give black.
        EXPECT_EQ(at(picture, 60, 80), (Rgb{128, 128, 128}));
        EXPECT_EQ(at(picture, 180, 80), (Rgb{0, 0, 0}));
        EXPECT_EQ(at(picture, 0, 160), (Rgb{0, 0, 30}));
        // At the exact size the gradient comes through unchanged in both modes.
        EXPECT_EQ(at(picture, 239, 319), (Rgb{239, 159, 30}));
    }
}

TEST(PictureFit, TooFewPixelsGiveABlackScreen) {
    const std::vector<std::uint8_t> short_(100 * 100 * 4 - 1, 255);
    // One byte short of 100 * 100 * 4 is enough to get an all-black screen.
    EXPECT_EQ(fitPicture(short_, {100, 100}, PictureFit::Fit), PictureImage(kPictureBytes, 0));
    EXPECT_EQ(fitPicture({}, {0, 0}, PictureFit::Crop), PictureImage(kPictureBytes, 0));
}

}  // namespace
}  // namespace tq
