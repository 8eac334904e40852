// Pictures of any format and size turned into the terminal's 240 x 320 screen, in the window's
// layer and from the command line of the full build.
#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>

#include "app/picture_conversion.h"
#include "cli_run.h"
#include "marked_picture.h"
#include "update_fixture.h"

namespace tq::app {
namespace {

using namespace testing;

// Helpers that put files in the temporary folder and return their paths. A null format makes Qt
// choose the format from the file's suffix, and a quality of -1 means that format's default.
struct PictureFiles : TempDirTest {
    std::string save(const QImage& image, const char* name, int quality = -1) {
        const std::string path = dir + "/" + name;
        EXPECT_TRUE(image.save(QString::fromStdString(path), nullptr, quality)) << name;
        return path;
    }
    std::string write(const char* name, const std::string& bytes) {
        const std::string path = dir + "/" + name;
        // Raw bytes are written as they are, so a file named .png can hold plain text.
        std::ofstream(path, std::ios::binary) << bytes;
        return path;
    }
};

// True when every byte in rows firstRow up to, but not including, endRow is zero. Each row is
// kPictureRowBytes long, so rows 0 to 100 cover the top bar of a fitted picture.
bool allBlack(const PictureImage& picture, int firstRow, int endRow) {
    return std::all_of(picture.begin() + static_cast<long>(firstRow * kPictureRowBytes),
                       picture.begin() + static_cast<long>(endRow * kPictureRowBytes),
                       [](std::uint8_t b) { return b == 0; });
}

// For Fit, the scale is 0.24. The red block becomes columns 0..95 and rows 100..147, and the blue
// block becomes columns 108..131 and rows 148..171. For Crop, the scale is 0.64 and the view is
// shifted 200 columns. Red then shows in columns 0..55 and rows 0..127, so column 62 lies past it
// in white. Blue shows in columns 88..151 and rows 128..191.
TEST_F(PictureFiles, A1000By500PictureFitsWithBlackBarsOrFillsTheScreenCropped) {
    // Fit: 240 x 120 in rows 100 to 219. Crop: 640 x 320, of which columns 200 to 439 show.
    const struct {
        PictureFit fit;
        int x, y;
        Rgb rgb;
    } pixels[] = {
        {PictureFit::Fit, 20, 120, kRed},     {PictureFit::Fit, 120, 160, kBlue},
        {PictureFit::Fit, 120, 99, kBlack},   {PictureFit::Fit, 120, 100, kWhite},
        {PictureFit::Fit, 120, 219, kWhite},  {PictureFit::Fit, 120, 220, kBlack},
        {PictureFit::Crop, 20, 20, kRed},     {PictureFit::Crop, 50, 120, kRed},
        {PictureFit::Crop, 62, 20, kWhite},   {PictureFit::Crop, 120, 160, kBlue},
        {PictureFit::Crop, 0, 319, kWhite},   {PictureFit::Crop, 239, 0, kWhite},
    };
    // Lossless files give the exact bytes; a JPEG comes close.
    const struct {
        std::string path;
        // The allowed difference per colour channel, applied to every checked pixel of that file.
        int tolerance;
    } files[] = {
        {save(markedPicture(), "marked.png"), 0},
        {save(markedPicture().convertToFormat(QImage::Format_Indexed8), "marked-8bit.bmp"), 0},
        {save(markedPicture(), "marked.jpg", 95), 24},
    };
    for (const auto& file : files) {
        SCOPED_TRACE(file.path);
        const auto fitted = convertPictureFile(file.path, PictureFit::Fit);
        const auto cropped = convertPictureFile(file.path, PictureFit::Crop);
        // Both conversions have to succeed before their sizes and pixels are read.
        ASSERT_TRUE(fitted && cropped);
        ASSERT_EQ(fitted->size(), kPictureBytes);
        ASSERT_EQ(cropped->size(), kPictureBytes);
        for (const auto& p : pixels) {
            SCOPED_TRACE(::testing::Message() << (p.fit == PictureFit::Fit ? "fit " : "crop ") << p.x << "," << p.y);
            const Rgb got = pixelAt(p.fit == PictureFit::Fit ? *fitted : *cropped, p.x, p.y);
            for (int c = 0; c < 3; ++c) EXPECT_NEAR(got[c], p.rgb[c], file.tolerance);
        }
        // The bars are checked for exact zeros in every file, the JPEG included, whatever that
        // file's tolerance is.
        EXPECT_TRUE(allBlack(*fitted, 0, 100));
        EXPECT_TRUE(allBlack(*fitted, 220, 320));
    }
}

// A 240 x 320 source needs no scaling, so Fit and Crop must give the same bytes. White at alpha
// 128 over black gives 128 grey, and fully transparent pixels give black. The lower half is a
// gradient with red x, green y-160 and blue 30, so (239, 319) must read 239, 159, 30 exactly.
TEST_F(PictureFiles, AnExactSizeKeepsEveryPixelAndTransparentPartsLieOverBlack) {
    QImage image(240, 320, QImage::Format_ARGB32);
    image.fill(QColor(0, 0, 0, 0));
    for (int y = 0; y < 160; ++y)
        for (int x = 0; x < 120; ++x) image.setPixel(x, y, qRgba(255, 255, 255, 128));
    for (int y = 160; y < 320; ++y)
        for (int x = 0; x < 240; ++x) image.setPixel(x, y, qRgb(x, y - 160, 30));
    const std::string path = save(image, "alpha.png");
    for (PictureFit fit : {PictureFit::Fit, PictureFit::Crop}) {
        const auto picture = convertPictureFile(path, fit);
        ASSERT_TRUE(picture);
        EXPECT_EQ(pixelAt(*picture, 60, 80), (Rgb{128, 128, 128}));
        EXPECT_EQ(pixelAt(*picture, 180, 80), kBlack);
        EXPECT_EQ(pixelAt(*picture, 0, 160), (Rgb{0, 0, 30}));
        EXPECT_EQ(pixelAt(*picture, 239, 319), (Rgb{239, 159, 30}));
    }
}

// Text under a .png name and a path that does not exist both give an empty result rather than a
// picture.
TEST_F(PictureFiles, AFileThatHoldsNoPictureIsNotConverted) {
    EXPECT_FALSE(convertPictureFile(write("text.png", "no picture here"), PictureFit::Fit));
    EXPECT_FALSE(convertPictureFile(dir + "/missing.png", PictureFit::Crop));
}

// Turns on picture conversion for the command line and sets the converter back to null at
// teardown, so no converter is left in place for later tests.
struct PictureCommand : PictureFiles {
    PictureCommand() { enablePictureConversion(); }
    ~PictureCommand() override { setPictureConverter(nullptr); }
    CliOutcome run(std::vector<std::string> args) {
        // Every run is sent to the port that the terminal fixture simulates.
        args.insert(args.end(), {"--com", std::string(kPort)});
        return runCli(args);
    }
    UpdateFixture terminal;
};

// The option is accepted before or after the target. Each picture reaches the terminal as the same
// bytes that terminalPicture makes from the image. Without an option, a picture that is not exact
// is refused with exit code 2 and usage text. A file that is not a picture exits with 1. Neither
// sends anything.
TEST_F(PictureCommand, FitOrCropSendsWhatThePreviewShowsAndAnotherPictureNeedsOne) {
    const std::string png = save(markedPicture(), "marked.png");
    const struct {
        std::vector<std::string> args;
        const char* what;
        PictureFit fit;
    } sent[] = {
        {{"picture", "--crop", "boot", png}, "boot", PictureFit::Crop},
        {{"picture", "off", png, "--fit"}, "off", PictureFit::Fit},
    };
    for (const auto& s : sent) {
        SCOPED_TRACE(s.what);
        const CliOutcome r = run(s.args);
        ASSERT_EQ(r.code, 0) << r.err;
        EXPECT_EQ(r.out, "正在下载文件...\n文件下载成功\n");
        const sim::Received got = terminal.received();
        EXPECT_EQ(got.what, s.what);
        EXPECT_TRUE(got.complete);
        // The expected bytes come from the in-memory image, and PNG is lossless, so the bytes sent
        // must match byte for byte.
        const PictureImage expected = terminalPicture(markedPicture(), s.fit);
        EXPECT_EQ(got.bytes, std::string(expected.begin(), expected.end()));
    }

    // Cleared so the wire check at the end sees only what the two refused runs sent.
    terminal.host.clearTranscript();
    const CliOutcome unsaid = run({"picture", "wallpaper", png});
    EXPECT_EQ(unsaid.code, 2);
    EXPECT_EQ(unsaid.out, "");
    EXPECT_NE(unsaid.err.find(png + " 不是 240 x 320 的24位位图: 请加 --fit"), std::string::npos) << unsaid.err;
    EXPECT_NE(unsaid.err.find("usage: tq350 picture [--fit|--crop]"), std::string::npos) << unsaid.err;
    const CliOutcome notAPicture = run({"picture", "--fit", "wallpaper", write("text.png", "no picture here")});
    EXPECT_EQ(notAPicture.code, 1);
    EXPECT_EQ(notAPicture.err, "文件格式错误\n");
    EXPECT_EQ(terminal.wire(), "");
}

}  // namespace
}  // namespace tq::app
