#include "gbk_text.h"

#include <iconv.h>

#include <cerrno>
#include <stdexcept>
#include <vector>

namespace tq {
namespace {

// One iconv descriptor per direction and thread (a descriptor keeps state while it converts),
// opened on first use and kept for the thread's life.
class Converter {
public:
    Converter(const char* to, const char* from) : cd_(iconv_open(to, from)) {
        if (cd_ == reinterpret_cast<iconv_t>(-1)) throw std::runtime_error("iconv_open failed");
    }
    ~Converter() { iconv_close(cd_); }
    Converter(const Converter&) = delete;
    Converter& operator=(const Converter&) = delete;

    // Converts all of in. On an invalid or unconvertible sequence, calls bad(out, in_pos) and
    // skips one input unit (1 byte, or the UTF-8 sequence length), then continues.
    template <class OnBad>
    std::string run(std::string_view in, OnBad bad) {
        std::string out;
        iconv(cd_, nullptr, nullptr, nullptr, nullptr);
        char* src = const_cast<char*>(in.data());
        std::size_t left = in.size();
        std::vector<char> buf(in.size() * 4 + 16);
        while (left > 0) {
            char* dst = buf.data();
            std::size_t room = buf.size();
            std::size_t r = iconv(cd_, &src, &left, &dst, &room);
            out.append(buf.data(), dst);
            if (r == static_cast<std::size_t>(-1)) {
                if (errno == E2BIG) continue;
                std::size_t skip = bad(out, static_cast<std::size_t>(src - in.data()));
                if (skip > left) skip = left;
                src += skip;
                left -= skip;
                iconv(cd_, nullptr, nullptr, nullptr, nullptr);
            }
        }
        return out;
    }

private:
    iconv_t cd_;
};

std::size_t utf8Length(unsigned char lead) {
    if (lead < 0x80) return 1;
    if ((lead & 0xE0) == 0xC0) return 2;
    if ((lead & 0xF0) == 0xE0) return 3;
    if ((lead & 0xF8) == 0xF0) return 4;
    return 1;
}

Converter& toGbkConverter() {
    thread_local Converter c("CP936", "UTF-8");
    return c;
}
Converter& toUtf8Converter() {
    thread_local Converter c("UTF-8", "CP936");
    return c;
}

}  // namespace

GbkText toGbk(std::string_view utf8) {
    return GbkText(toGbkConverter().run(utf8, [&](std::string& out, std::size_t at) {
        out.push_back('?');
        return utf8Length(static_cast<unsigned char>(utf8[at]));
    }));
}

std::optional<GbkText> toGbkExact(std::string_view utf8) {
    bool ok = true;
    std::string bytes = toGbkConverter().run(utf8, [&](std::string&, std::size_t at) {
        ok = false;
        return utf8Length(static_cast<unsigned char>(utf8[at]));
    });
    if (!ok) return std::nullopt;
    return GbkText(std::move(bytes));
}

GbkText GbkText::cutWhole(std::size_t n) const {
    std::size_t end = 0;
    while (end < bytes_.size()) {
        const auto lead = static_cast<unsigned char>(bytes_[end]);
        const std::size_t width = lead >= 0x81 && lead <= 0xFE && end + 1 < bytes_.size() ? 2 : 1;
        if (end + width > n) break;
        end += width;
    }
    return GbkText(bytes_.substr(0, end));
}

bool isUtf8(std::string_view bytes) {
    for (std::size_t i = 0; i < bytes.size();) {
        const auto lead = static_cast<unsigned char>(bytes[i]);
        const std::size_t length = utf8Length(lead);
        if (lead >= 0x80 && (length == 1 || lead < 0xC2 || lead > 0xF4)) return false;
        if (i + length > bytes.size()) return false;
        char32_t c = length == 1 ? lead : length == 2 ? lead & 0x1Fu : length == 3 ? lead & 0x0Fu : lead & 0x07u;
        for (std::size_t k = 1; k < length; ++k) {
            const auto next = static_cast<unsigned char>(bytes[i + k]);
            if ((next & 0xC0) != 0x80) return false;
            c = (c << 6) | (next & 0x3Fu);
        }
        const char32_t least = length == 2 ? 0x80 : length == 3 ? 0x800 : length == 4 ? 0x10000 : 0;
        if (c < least || c > 0x10FFFF || (c >= 0xD800 && c <= 0xDFFF)) return false;
        i += length;
    }
    return true;
}

std::string toUtf8(const GbkText& text) {
    return toUtf8Converter().run(text.bytes(), [](std::string& out, std::size_t) {
        out += "\xEF\xBF\xBD";
        return std::size_t{1};
    });
}

}  // namespace tq
