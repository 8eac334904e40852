/*
 * Turns a received transfer into a file's name and contents: a whole picture, meaning anything but
 * a DSP program or font that holds exactly 240 × 320 × 3 = 230400 bytes, becomes a 54-byte bitmap
 * header followed by its pixels, and anything else stays the bytes that came. The name and the
 * contents use the same test, so a ".bmp" name always goes with bitmap bytes.
 */
#include "sim/received_files.h"

namespace tq::sim {
namespace {

constexpr int kWidth = 240, kHeight = 320;
constexpr std::size_t kPixelBytes = kWidth * kHeight * 3;
constexpr std::size_t kHeaderBytes = 54;

bool isPicture(const Received& r) { return r.what != "dsp" && r.what != "font" && r.bytes.size() == kPixelBytes; }

void putLe(std::string& out, std::size_t at, std::int64_t value, int bytes) {
    // Low byte first; a negative value such as -320 comes out in two's complement, since the shift
    // keeps the sign.
    for (int i = 0; i < bytes; ++i) out[at + static_cast<std::size_t>(i)] = static_cast<char>(value >> (8 * i));
}

}  // namespace

std::string receivedFileName(const Received& r, int number) {
    return r.what + "-" + std::to_string(number) + (isPicture(r) ? ".bmp" : ".bin");
}

std::string receivedFileBytes(const Received& r) {
    if (!isPicture(r)) return r.bytes;
    std::string out(kHeaderBytes, '\0');
    out[0] = 'B';
    out[1] = 'M';
    putLe(out, 2, static_cast<std::int64_t>(kHeaderBytes + kPixelBytes), 4);
    putLe(out, 10, kHeaderBytes, 4);
    // Bytes 14 to 53 are the 40-byte information header: width, height, one plane, 24 bits a
    // pixel, compression left at zero, then the pixel data's size.
    putLe(out, 14, 40, 4);
    putLe(out, 18, kWidth, 4);
    putLe(out, 22, -kHeight, 4);  // rows top-down, as the terminal holds them
    putLe(out, 26, 1, 2);
    putLe(out, 28, 24, 2);
    putLe(out, 34, static_cast<std::int64_t>(kPixelBytes), 4);
    out += r.bytes;
    for (std::size_t i = kHeaderBytes; i < out.size(); i += 3) std::swap(out[i], out[i + 2]);  // to blue, green, red
    return out;
}

}  // namespace tq::sim
