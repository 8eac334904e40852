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

std::string toUtf8(const GbkText& text) {
    return toUtf8Converter().run(text.bytes(), [](std::string& out, std::size_t) {
        out += "\xEF\xBF\xBD";
        return std::size_t{1};
    });
}

}  // namespace tq
