/*
 * Splits C++ source into its string literals with a single-pass lexer. run calls step until the
 * end; step hands the current character to comment skipping, string, character or identifier
 * scanning, and otherwise tracks brackets. line_ counts newlines, opens_ stacks open brackets with
 * the identifier before each '(', so a literal can report its innermost enclosing call.
 * lastWasLiteral_ makes a literal that follows another with only whitespace or comments between
 * them extend the previous entry.
 */
#include "source_literals.h"

#include <cctype>

namespace tq::testing {
namespace {

// Letters, digits and underscore continue an identifier.
bool identifierChar(char c) { return std::isalnum(static_cast<unsigned char>(c)) != 0 || c == '_'; }

class Lexer {
public:
    explicit Lexer(std::string_view s) : s_(s) {}

    std::vector<SourceLiteral> run() {
        while (i_ < s_.size()) step();
        // Moves the results out, leaving out_ empty.
        return std::move(out_);
    }

private:
    // callee is the identifier just before a '('; braces and brackets hold an empty callee.
    struct Open {
        char bracket;
        std::string callee;
    };

    void step() {
        const char c = s_[i_];
        // Comments are skipped whole before anything else, so quotes inside them are not taken as
        // literals, and lastWasLiteral_ survives them.
        if (s_.substr(i_, 2) == "//") return skipPast("\n");
        if (s_.substr(i_, 2) == "/*") return skipPast("*/");
        // The newline is counted here, then falls through to the whitespace check and the advance.
        if (c == '\n') ++line_;
        if (c == '"') return literal(false);
        if (c == '\'') return character();
        if (identifierChar(c)) return identifier();
        if (c == '(' || c == '{' || c == '[') {
            // In gbk("x") the identifier gbk comes just before '(', so the literal's callee is
            // gbk; a brace or bracket pushes an empty callee that hides any call around it.
            opens_.push_back({c, c == '(' ? lastIdentifier_ : std::string()});
        } else if ((c == ')' || c == '}' || c == ']') && !opens_.empty()) {
            // Any closing bracket pops the innermost entry whatever its kind; a closer with
            // nothing open is ignored.
            opens_.pop_back();
        }
        // Any other non-space character ends a run of adjacent literals, so "第" + index + "组组呼"
        // gives separate literals.
        if (!std::isspace(static_cast<unsigned char>(c))) {
            lastWasLiteral_ = false;
            lastIdentifier_.clear();
        }
        ++i_;
    }

    void skipPast(std::string_view end) {
        const std::size_t at = s_.find(end, i_ + 2);
        const std::size_t stop = at == std::string_view::npos ? s_.size() : at + end.size();
        // step is bypassed, so newlines inside the comment, and a line comment's final newline,
        // are counted here.
        for (std::size_t k = i_; k < stop; ++k) line_ += s_[k] == '\n';
        i_ = stop;
    }

    void identifier() {
        std::size_t end = i_;
        while (end < s_.size() && identifierChar(s_[end])) ++end;
        const std::string_view word = s_.substr(i_, end - i_);
        i_ = end;
        if (i_ < s_.size() && s_[i_] == '"') {
            // A raw or encoding prefix directly before a quote is part of the literal, not a
            // callee.
            if (word == "R" || word == "u8R" || word == "uR" || word == "UR" || word == "LR") return literal(true);
            if (word == "u8" || word == "u" || word == "U" || word == "L") return literal(false);
        }
        // An identifier between two literals splits them.
        lastIdentifier_ = std::string(word);
        lastWasLiteral_ = false;
    }

    void character() {
        // Steps over backslash escapes, so '\'' ends at its closing quote.
        for (++i_; i_ < s_.size() && s_[i_] != '\''; ++i_)
            if (s_[i_] == '\\') ++i_;
        ++i_;
        lastWasLiteral_ = false;
    }

    void literal(bool raw) {
        std::string text;
        // A literal reports the line where it starts, even when it spans lines.
        const int line = line_;
        if (raw) {
            const std::size_t open = s_.find('(', i_);
            // The delimiter is the text between the quote and '(': for R"x(a)x" the close is )x".
            const std::string close = ")" + std::string(s_.substr(i_ + 1, open - i_ - 1)) + "\"";
            const std::size_t end = s_.find(close, open);
            text = std::string(s_.substr(open + 1, end - open - 1));
            for (char c : text) line_ += c == '\n';
            i_ = end + close.size();
        } else {
            for (++i_; i_ < s_.size() && s_[i_] != '"'; ++i_) {
                if (s_[i_] != '\\') {
                    text += s_[i_];
                    continue;
                }
                // escape leaves i_ on the escape's last character; the loop's increment moves past
                // it.
                escape(text);
            }
            ++i_;
        }
        // A joined piece keeps the first piece's callee and line.
        if (lastWasLiteral_ && !out_.empty()) {
            out_.back().text += text;
        } else {
            out_.push_back({std::move(text), opens_.empty() ? std::string() : opens_.back().callee, line});
        }
        lastWasLiteral_ = true;
        lastIdentifier_.clear();
    }

    // s_[i_] is the backslash; leaves i_ on the escape's last character.
    void escape(std::string& text) {
        const char e = s_[++i_];
        switch (e) {
            case 'n': text += '\n'; return;
            case 'r': text += '\r'; return;
            case 't': text += '\t'; return;
            case '0': text += '\0'; return;
            case 'x': {
                unsigned value = 0;
                // Takes every following hex digit: \x0A gives 10; the char cast keeps the low
                // eight bits.
                while (i_ + 1 < s_.size() && std::isxdigit(static_cast<unsigned char>(s_[i_ + 1])))
                    value = value * 16 + static_cast<unsigned>(std::stoi(std::string(1, s_[++i_]), nullptr, 16));
                text += static_cast<char>(value);
                return;
            }
            default: text += e; return;  // \" \\ \'
        }
    }

    std::string_view s_;
    std::size_t i_ = 0;
    int line_ = 1;
    std::vector<Open> opens_;
    std::string lastIdentifier_;
    bool lastWasLiteral_ = false;
    std::vector<SourceLiteral> out_;
};

}  // namespace

std::vector<SourceLiteral> stringLiterals(std::string_view source) { return Lexer(source).run(); }

}  // namespace tq::testing
