#include "update/picture_fit.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace tq {
namespace {

long long roundedQuotient(long long a, long long b) { return (2 * a + b) / (2 * b); }

// The source pixels one destination pixel is made of, and their shares (summing to 1).
struct Taps {
    int first = 0;
    std::vector<double> shares;
};

// Along one side, for the destination pixels first .. first + count - 1 of dest: shrinking
// averages the stretch of source each pixel covers; growing goes linearly between the centres
// of the two nearest pixels, holding the edge ones.
std::vector<Taps> tapsAlong(int source, int dest, int first, int count) {
    std::vector<Taps> out(static_cast<std::size_t>(count));
    const double scale = static_cast<double>(source) / dest;
    for (int i = first; i < first + count; ++i) {
        Taps& t = out[static_cast<std::size_t>(i - first)];
        if (dest < source) {
            const double lo = i * scale, hi = (i + 1) * scale;
            t.first = static_cast<int>(std::floor(lo));
            const int last = std::min(source - 1, static_cast<int>(std::ceil(hi)) - 1);
            for (int s = t.first; s <= last; ++s)
                t.shares.push_back((std::min(hi, s + 1.0) - std::max(lo, static_cast<double>(s))) / scale);
            continue;
        }
        const double x = (i + 0.5) * scale - 0.5;
        if (x <= 0 || x >= source - 1) {
            t.first = x <= 0 ? 0 : source - 1;
            t.shares = {1.0};
            continue;
        }
        t.first = static_cast<int>(std::floor(x));
        const double right = x - t.first;
        t.shares = {1.0 - right, right};
    }
    return out;
}

std::uint8_t toByte(double v) { return static_cast<std::uint8_t>(std::clamp(std::lround(v), 0L, 255L)); }

}  // namespace

PictureSize scaledPictureSize(PictureSize source, PictureFit fit) {
    const long long w = std::max(1, source.width), h = std::max(1, source.height);
    // 240/w <= 320/h, compared without dividing.
    const bool widthSmaller = kPictureWidth * h <= kPictureHeight * w;
    const bool byWidth = fit == PictureFit::Fit ? widthSmaller : !widthSmaller;
    const long long sw = byWidth ? kPictureWidth : roundedQuotient(w * kPictureHeight, h);
    const long long sh = byWidth ? roundedQuotient(h * kPictureWidth, w) : kPictureHeight;
    return {static_cast<int>(std::max(1LL, sw)), static_cast<int>(std::max(1LL, sh))};
}

PictureImage fitPicture(std::span<const std::uint8_t> rgba, PictureSize source, PictureFit fit) {
    PictureImage out(kPictureBytes, 0);
    const std::size_t w = static_cast<std::size_t>(std::max(0, source.width));
    const std::size_t h = static_cast<std::size_t>(std::max(0, source.height));
    if (w == 0 || h == 0 || rgba.size() / 4 / w < h) return out;
    const PictureSize scaled = scaledPictureSize(source, fit);
    // Where the scaled picture lies on the screen; only the part on it is worked out.
    const int left = (kPictureWidth - scaled.width) / 2;
    const int top = (kPictureHeight - scaled.height) / 2;
    const int x0 = std::max(0, left), x1 = std::min(kPictureWidth, left + scaled.width);
    const int y0 = std::max(0, top), y1 = std::min(kPictureHeight, top + scaled.height);
    const std::vector<Taps> across = tapsAlong(source.width, scaled.width, x0 - left, x1 - x0);
    const std::vector<Taps> down = tapsAlong(source.height, scaled.height, y0 - top, y1 - y0);
    const auto firstRow = static_cast<std::size_t>(down.front().first);
    const auto endRow = static_cast<std::size_t>(down.back().first) + down.back().shares.size();
    const auto sw = static_cast<std::size_t>(x1 - x0);

    // Across first: each source row the screen needs becomes a row of the visible width,
    // premultiplied, so a pixel's colour is what it shows over black.
    std::vector<double> rows(sw * (endRow - firstRow) * 3);
    std::vector<double> line(w * 3);
    for (std::size_t y = firstRow; y < endRow; ++y) {
        const std::uint8_t* in = rgba.data() + y * w * 4;
        for (std::size_t x = 0; x < w; ++x)
            for (std::size_t c = 0; c < 3; ++c)
                line[x * 3 + c] = std::round(in[x * 4 + c] * in[x * 4 + 3] / 255.0);
        for (std::size_t x = 0; x < sw; ++x) {
            const Taps& t = across[x];
            for (std::size_t c = 0; c < 3; ++c) {
                double sum = 0;
                for (std::size_t k = 0; k < t.shares.size(); ++k)
                    sum += t.shares[k] * line[(static_cast<std::size_t>(t.first) + k) * 3 + c];
                rows[((y - firstRow) * sw + x) * 3 + c] = sum;
            }
        }
    }

    // Then down, straight onto the screen.
    for (int y = y0; y < y1; ++y) {
        const Taps& t = down[static_cast<std::size_t>(y - y0)];
        for (std::size_t x = 0; x < sw; ++x) {
            auto* at = &out[static_cast<std::size_t>(y) * kPictureRowBytes + (static_cast<std::size_t>(x0) + x) * 3];
            for (std::size_t c = 0; c < 3; ++c) {
                double sum = 0;
                for (std::size_t k = 0; k < t.shares.size(); ++k)
                    sum += t.shares[k] * rows[((static_cast<std::size_t>(t.first) + k - firstRow) * sw + x) * 3 + c];
                at[c] = toByte(sum);
            }
        }
    }
    return out;
}

}  // namespace tq
