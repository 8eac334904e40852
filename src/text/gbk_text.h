#pragma once
// Text in the terminal's code page (GBK, Windows code page 936).
//
// Everything the terminal, the parameter files and the length limits see is GBK bytes; keeping
// them in their own type stops them being mixed up with the UTF-8 texts of the window.
#include <compare>
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace tq {

class GbkText {
public:
    GbkText() = default;
    explicit GbkText(std::string bytes) : bytes_(std::move(bytes)) {}

    const std::string& bytes() const { return bytes_; }
    std::size_t size() const { return bytes_.size(); }
    bool empty() const { return bytes_.empty(); }

    // The first n bytes, even if that splits a double-byte character.
    GbkText cut(std::size_t n) const { return GbkText(bytes_.substr(0, n)); }
    // The longest start of at most n bytes that ends at a whole character.
    GbkText cutWhole(std::size_t n) const;

    friend bool operator==(const GbkText&, const GbkText&) = default;
    // By bytes; spelled out, as not every standard library has <=> for strings yet.
    friend std::strong_ordering operator<=>(const GbkText& a, const GbkText& b) { return a.bytes_.compare(b.bytes_) <=> 0; }

private:
    std::string bytes_;
};

// UTF-8 -> GBK. Characters that GBK cannot hold become '?', so nothing is silently dropped.
GbkText toGbk(std::string_view utf8);
// The same, but nullopt when some character has no GBK form.
std::optional<GbkText> toGbkExact(std::string_view utf8);
// GBK -> UTF-8. A byte sequence that is not valid GBK (a cut double-byte character, say)
// shows as U+FFFD for that byte; the GBK bytes themselves are never changed by showing them.
std::string toUtf8(const GbkText& text);

// Whether bytes are well-formed UTF-8 (no overlong forms, no surrogates, nothing past U+10FFFF).
bool isUtf8(std::string_view bytes);

// Short form for literals of the system's own texts that become GBK settings.
inline GbkText gbk(std::string_view utf8) { return toGbk(utf8); }

}  // namespace tq
