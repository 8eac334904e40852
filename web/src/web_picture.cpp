#include "web_picture.h"

#include <emscripten.h>

#include <cstdint>
#include <string>
#include <vector>

#include "json.h"
#include "lang/shown_text.h"
#include "update/picture_fit.h"

// The page's preview (site/transfers.js): -1 when the browser cannot decode the file, 0 when
// the person cancelled, 1 to send it fitted, 2 cropped. While it is open the page hands over
// the pixels (tq_picture_pixels) and shows the conversions (tq_fit_picture).
EM_ASYNC_JS(int, tqHostPreviewPicture, (const char* path), {
    return await Module.host.previewPicture(UTF8ToString(path));
});

namespace {

// Any other answer (-1) counts as a file the browser cannot decode.
constexpr int kDeclined = 0, kFit = 1, kCrop = 2;

// The decoded picture of the preview open now.
struct Decoded {
    std::vector<std::uint8_t> rgba;
    tq::PictureSize size;
};

Decoded& decoded() {
    static Decoded d;
    return d;
}

tq::PictureImage& lastFitted() {
    static tq::PictureImage picture;
    return picture;
}

}  // namespace

namespace tq::web {

PictureSource webPictureSource() {
    return [](const std::string& path) {
        const int answer = tqHostPreviewPicture(path.c_str());
        ConvertedPicture out;
        if (answer == kFit || answer == kCrop) {
            out.outcome = ConvertedPicture::Outcome::Ready;
            out.image = fitPicture(decoded().rgba, decoded().size, answer == kFit ? PictureFit::Fit : PictureFit::Crop);
        } else {
            out.outcome = answer == kDeclined ? ConvertedPicture::Outcome::Declined : ConvertedPicture::Outcome::Unreadable;
        }
        decoded() = {};
        lastFitted() = {};
        return out;
    };
}

}  // namespace tq::web

extern "C" {

// Room for a decoded picture's pixels (red, green, blue, alpha, not premultiplied, top row
// first); the page writes them there. 0 when the size is beyond any screen's picture.
EMSCRIPTEN_KEEPALIVE std::uint8_t* tq_picture_pixels(int width, int height) {
    constexpr long long kMostPixels = 64LL << 20;
    if (width <= 0 || height <= 0 || static_cast<long long>(width) * height > kMostPixels) return nullptr;
    decoded().size = {width, height};
    decoded().rgba.assign(static_cast<std::size_t>(width) * static_cast<std::size_t>(height) * 4, 0);
    return decoded().rgba.data();
}

// The picture as the terminal gets it, fitted (1) or cropped (2): 240 x 320 x 3 bytes, red,
// green, blue, top row first. Lives until the next call.
EMSCRIPTEN_KEEPALIVE const std::uint8_t* tq_fit_picture(int fit) {
    lastFitted() = tq::fitPicture(decoded().rgba, decoded().size, fit == kCrop ? tq::PictureFit::Crop : tq::PictureFit::Fit);
    return lastFitted().data();
}

// The preview's texts in the language of the run; "size" has %1 and %2 for the picture's.
EMSCRIPTEN_KEEPALIVE const char* tq_picture_texts() {
    static std::string text;
    tq::web::Json j;
    j.beginObject()
        .field("caption", tq::shownText("图片预览"))
        .field("size", tq::shownText("原图 %1 x %2,终端屏幕 240 x 320"))
        .field("fit", tq::shownText("完整显示,空白处填黑"))
        .field("crop", tq::shownText("裁剪,填满屏幕"))
        .endObject();
    text = j.text();
    return text.c_str();
}

}  // extern "C"
