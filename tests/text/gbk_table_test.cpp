// The table conversion against glibc's iconv, which the table was generated from: every single
// byte, every two-byte code, every character, and malformed UTF-8.
#include <gtest/gtest.h>
#include <iconv.h>

#include <cerrno>
#include <optional>
#include <random>
#include <string>
#include <vector>

#include "text/gbk_text.h"

namespace tq {
namespace {

// The conversion as it was done with iconv: an invalid or unconvertible sequence calls
// bad(out, position), which answers how many bytes to pass over.
class Iconv {
public:
    // iconv_open returns (iconv_t)-1 on failure. ok() tests for that value, and the destructor
    // closes only a descriptor that opened.
    Iconv(const char* to, const char* from) : cd_(iconv_open(to, from)) {}
    ~Iconv() {
        if (ok()) iconv_close(cd_);
    }
    // A copy would close the same descriptor twice.
    Iconv(const Iconv&) = delete;
    Iconv& operator=(const Iconv&) = delete;
    bool ok() const { return cd_ != reinterpret_cast<iconv_t>(-1); }

    template <class OnBad>
    std::string run(std::string_view in, OnBad bad) {
        std::string out;
        // Resets the conversion state, so nothing left over from the previous text carries into
        // this one.
        iconv(cd_, nullptr, nullptr, nullptr, nullptr);
        char* src = const_cast<char*>(in.data());
        std::size_t left = in.size();
        // When the buffer fills, iconv fails with E2BIG after converting what fit. The loop
        // appends that output and continues from where it stopped.
        std::vector<char> buf(in.size() * 4 + 16);
        while (left > 0) {
            char* dst = buf.data();
            std::size_t room = buf.size();
            const std::size_t r = iconv(cd_, &src, &left, &dst, &room);
            out.append(buf.data(), dst);
            // For any other failure, src points at the offending byte. bad is told its offset, and
            // the skip is held to the bytes left so it cannot run past the end. The state is reset
            // before resuming.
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

// Bytes claimed by a lead byte: 0xE4 gives 3. A continuation byte or an invalid lead counts as 1,
// so skipping always moves at least one byte.
std::size_t utf8Length(unsigned char lead) {
    if (lead < 0x80) return 1;
    if ((lead & 0xE0) == 0xC0) return 2;
    if ((lead & 0xF0) == 0xE0) return 3;
    if ((lead & 0xF8) == 0xF0) return 4;
    return 1;
}

class GbkTable : public ::testing::Test {
protected:
    std::string iconvToUtf8(std::string_view gbk) {
        // Each GBK byte that will not convert becomes U+FFFD, and only that one byte is passed
        // over.
        return toUtf8_.run(gbk, [](std::string& out, std::size_t) {
            out += "\xEF\xBF\xBD";
            return std::size_t{1};
        });
    }
    std::string iconvToGbk(std::string_view utf8) {
        // A bad UTF-8 sequence becomes '?' and is skipped by its lead's length. For "\xE4A" the
        // lead claims 3 bytes, the skip is held to the 2 left, and the result is a single '?'.
        return toGbk_.run(utf8, [&](std::string& out, std::size_t at) {
            out.push_back('?');
            return utf8Length(static_cast<unsigned char>(utf8[at]));
        });
    }
    // Any failed sequence makes the whole text unconvertible.
    std::optional<std::string> iconvToGbkExact(std::string_view utf8) {
        bool ok = true;
        std::string bytes = toGbk_.run(utf8, [&](std::string&, std::size_t at) {
            ok = false;
            return utf8Length(static_cast<unsigned char>(utf8[at]));
        });
        if (!ok) return std::nullopt;
        return bytes;
    }
    // Both directions of one UTF-8 text agree with iconv.
    void expectSameEncoding(const std::string& utf8) {
        ASSERT_EQ(toGbk(utf8).bytes(), iconvToGbk(utf8)) << ::testing::PrintToString(utf8);
        const auto exact = toGbkExact(utf8);
        const auto reference = iconvToGbkExact(utf8);
        ASSERT_EQ(exact.has_value(), reference.has_value()) << ::testing::PrintToString(utf8);
        if (exact) {
            ASSERT_EQ(exact->bytes(), *reference);
        }
    }

    // Without CP936 in the C library there is no reference to compare against, so every test in
    // this fixture fails at once.
    void SetUp() override { ASSERT_TRUE(toUtf8_.ok() && toGbk_.ok()) << "no CP936 in this C library"; }

    Iconv toUtf8_{"UTF-8", "CP936"};
    Iconv toGbk_{"CP936", "UTF-8"};
};

// Covers all 256 single bytes and all 65536 byte pairs.
TEST_F(GbkTable, DecodesEverySingleByteAndEveryPairAsIconvDoes) {
    for (int a = 0; a < 256; ++a) {
        const std::string one{static_cast<char>(a)};
        ASSERT_EQ(toUtf8(GbkText(one)), iconvToUtf8(one)) << a;
        for (int b = 0; b < 256; ++b) {
            const std::string two{static_cast<char>(a), static_cast<char>(b)};
            ASSERT_EQ(toUtf8(GbkText(two)), iconvToUtf8(two)) << a << " " << b;
        }
    }
}

TEST_F(GbkTable, EncodesEveryCharacterAsIconvDoes) {
    int encoded = 0;
    // Surrogates have no UTF-8 form and are skipped. As an example, U+4E2D is built as E4 B8 AD.
    for (char32_t c = 0; c <= 0x10FFFF; ++c) {
        if (c >= 0xD800 && c <= 0xDFFF) continue;
        std::string utf8;
        if (c < 0x80) {
            utf8 = {static_cast<char>(c)};
        } else if (c < 0x800) {
            utf8 = {static_cast<char>(0xC0 | (c >> 6)), static_cast<char>(0x80 | (c & 0x3F))};
        } else if (c < 0x10000) {
            utf8 = {static_cast<char>(0xE0 | (c >> 12)), static_cast<char>(0x80 | ((c >> 6) & 0x3F)),
                    static_cast<char>(0x80 | (c & 0x3F))};
        } else {
            utf8 = {static_cast<char>(0xF0 | (c >> 18)), static_cast<char>(0x80 | ((c >> 12) & 0x3F)),
                    static_cast<char>(0x80 | ((c >> 6) & 0x3F)), static_cast<char>(0x80 | (c & 0x3F))};
        }
        // Between two letters, so a character that vanishes or swallows a neighbour shows.
        expectSameEncoding("a" + utf8 + "b");
        if (toGbkExact(utf8)) ++encoded;
    }
    // Counts the characters that have an exact encoding, which guards against a table that matches
    // iconv only because both are nearly empty.
    EXPECT_GT(encoded, 21000);
}

TEST_F(GbkTable, MalformedUtf8IsPassedOverAsIconvDoes) {
    // Every one- and two-byte text, then random texts made of the bytes that matter: leads of
    // every length, continuation bytes, overlong leads, bytes that never occur, ASCII.
    for (int a = 0; a < 256; ++a) {
        expectSameEncoding({static_cast<char>(a)});
        for (int b = 0; b < 256; ++b) expectSameEncoding({static_cast<char>(a), static_cast<char>(b)});
    }
    const unsigned char alphabet[] = {'A', 0x80, 0x81, 0x9F, 0xA0, 0xBF, 0xC0, 0xC1, 0xC2, 0xDF, 0xE0, 0xE4,
                                      0xED, 0xEF, 0xF0, 0xF3, 0xF4, 0xF5, 0xF8, 0xFE, 0xFF, 0xB8, 0x8F};
    // The fixed seed makes every run test the same random texts.
    std::mt19937 random(350);
    // Picks a byte from the alphabet for each position, with text lengths from 1 to 9.
    std::uniform_int_distribution<std::size_t> pick(0, sizeof alphabet - 1), length(1, 9);
    for (int n = 0; n < 100000; ++n) {
        std::string s;
        for (std::size_t i = length(random); i > 0; --i) s.push_back(static_cast<char>(alphabet[pick(random)]));
        expectSameEncoding(s);
    }
}

}  // namespace
}  // namespace tq
