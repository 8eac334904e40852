#include "gbk_text.h"

#include <algorithm>
#include <cstdint>
#include <utility>
#include <vector>

#include "text/cp936_table.h"

namespace tq {
namespace {

using namespace cp936;

constexpr char32_t kNoChar = 0xFFFFFFFF;
constexpr std::string_view kReplacement = "\xEF\xBF\xBD";  // U+FFFD
// The language tags, which glibc's converter drops rather than refuses.
constexpr char32_t kFirstTag = 0xE0000, kLastTag = 0xE007F;

// The length a UTF-8 lead byte announces; 1 for a byte that cannot lead.
std::size_t utf8Length(unsigned char lead) {
    if (lead < 0x80) return 1;
    if ((lead & 0xE0) == 0xC0) return 2;
    if ((lead & 0xF0) == 0xE0) return 3;
    if ((lead & 0xF8) == 0xF0) return 4;
    return 1;
}

// The character of the `length` bytes at the front of s, or kNoChar when they are cut short,
// are no continuation bytes or are an overlong form.
char32_t utf8Char(std::string_view s, std::size_t length) {
    if (s.size() < length) return kNoChar;
    const auto lead = static_cast<unsigned char>(s[0]);
    if (length == 1) return lead < 0x80 ? lead : kNoChar;
    char32_t c = lead & (0x7F >> length);
    for (std::size_t i = 1; i < length; ++i) {
        const auto b = static_cast<unsigned char>(s[i]);
        if ((b & 0xC0) != 0x80) return kNoChar;
        c = (c << 6) | (b & 0x3F);
    }
    constexpr char32_t kShortest[] = {0, 0, 0x80, 0x800, 0x10000};
    return c < kShortest[length] ? kNoChar : c;
}

void appendUtf8(std::string& out, char32_t c) {
    if (c < 0x80) {
        out.push_back(static_cast<char>(c));
    } else if (c < 0x800) {
        out.push_back(static_cast<char>(0xC0 | (c >> 6)));
        out.push_back(static_cast<char>(0x80 | (c & 0x3F)));
    } else {
        out.push_back(static_cast<char>(0xE0 | (c >> 12)));
        out.push_back(static_cast<char>(0x80 | ((c >> 6) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | (c & 0x3F)));
    }
}

// The decode table turned round, indexed by character: lead << 8 | trail, 0 for none. One pass
// in code order, where the lowest code of a character wins; no sort at start-up.
const std::vector<std::uint16_t>& encodeTable() {
    static const auto table = [] {
        std::vector<std::uint16_t> t(0x10000, 0);
        for (std::size_t i = 0; i < kLeads * kTrails; ++i)
            if (kDecode[i] != 0 && t[kDecode[i]] == 0)
                t[kDecode[i]] = static_cast<std::uint16_t>((kFirstLead + i / kTrails) << 8 | (kFirstTrail + i % kTrails));
        return t;
    }();
    return table;
}

// Appends the GBK bytes of c; false when GBK has no form for it.
bool appendGbk(std::string& out, char32_t c) {
    if (c < 0x80) {
        out.push_back(static_cast<char>(c));
        return true;
    }
    if (c == kEuro) {
        out.push_back(static_cast<char>(kEuroByte));
        return true;
    }
    if (c >= kFirstTag && c <= kLastTag) return true;
    if (c > 0xFFFF) return false;
    const std::uint16_t code = encodeTable()[c];
    if (code == 0) return false;
    out.push_back(static_cast<char>(code >> 8));
    out.push_back(static_cast<char>(code & 0xFF));
    return true;
}

// UTF-8 -> GBK. A character without GBK form, or bytes that are no UTF-8, call bad(out) and
// are passed over by the length their first byte announces; bad answers whether to go on.
template <class OnBad>
std::string encode(std::string_view utf8, OnBad bad) {
    std::string out;
    out.reserve(utf8.size());
    for (std::size_t i = 0; i < utf8.size();) {
        const std::size_t length = utf8Length(static_cast<unsigned char>(utf8[i]));
        const char32_t c = utf8Char(utf8.substr(i), length);
        if ((c == kNoChar || !appendGbk(out, c)) && !bad(out)) break;
        i += std::min(length, utf8.size() - i);
    }
    return out;
}

}  // namespace

GbkText toGbk(std::string_view utf8) {
    return GbkText(encode(utf8, [](std::string& out) {
        out.push_back('?');
        return true;
    }));
}

std::optional<GbkText> toGbkExact(std::string_view utf8) {
    bool ok = true;
    std::string bytes = encode(utf8, [&ok](std::string&) { return ok = false; });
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
    const std::string& s = text.bytes();
    std::string out;
    out.reserve(s.size() * 3 / 2);
    for (std::size_t i = 0; i < s.size();) {
        const auto lead = static_cast<unsigned char>(s[i]);
        if (lead < 0x80) {
            out.push_back(static_cast<char>(lead));
            ++i;
            continue;
        }
        if (lead == kEuroByte) {
            appendUtf8(out, kEuro);
            ++i;
            continue;
        }
        char32_t c = 0;
        if (lead >= kFirstLead && lead <= kLastLead && i + 1 < s.size()) {
            const auto trail = static_cast<unsigned char>(s[i + 1]);
            if (trail >= kFirstTrail && trail <= kLastTrail)
                c = kDecode[(lead - kFirstLead) * kTrails + (trail - kFirstTrail)];
        }
        if (c != 0) {
            appendUtf8(out, c);
            i += 2;
        } else {
            out += kReplacement;  // this byte only: the next one may start a character
            ++i;
        }
    }
    return out;
}

}  // namespace tq
