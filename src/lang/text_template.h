#pragma once
// A printf format read both ways: whether a text was formatted from it, with which values, and
// the same values put into another format (its translation). "打开串口%s错误" matches
// "打开串口COM3错误" with the value "COM3".
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace tq {

class TextTemplate {
public:
    explicit TextTemplate(std::string_view format);

    // Whether the format has conversions at all.
    bool hasConversions() const { return conversions_ > 0; }
    // The conversion letters in order, lengths and widths dropped ("sdx"), to compare two formats.
    std::string conversionKinds() const;
    // The texts between the conversions.
    std::vector<std::string_view> literals() const;

    // The values, in order, when the whole text is this format filled in. %s takes any text,
    // %d/%i/%u a decimal number, %x/%X hexadecimal digits.
    std::optional<std::vector<std::string>> match(std::string_view text) const;
    // The format with its conversions replaced by values, in order; "%%" is a percent sign.
    std::string fill(const std::vector<std::string>& values) const;

    // How many characters the literals hold: the more, the more specific the format.
    std::size_t literalSize() const { return literalSize_; }

private:
    struct Part {
        bool conversion;
        char kind;                 // conversion: 's', 'd' or 'x'
        std::string literal;       // literal text, "%%" already made '%'
    };
    bool matchFrom(std::size_t part, std::string_view rest, std::vector<std::string>& values) const;

    std::vector<Part> parts_;
    int conversions_ = 0;
    std::size_t literalSize_ = 0;
};

}  // namespace tq
