#pragma once
// A private-profile (INI) file held as its lines, read and changed in memory and written once.
//
// Reading follows the private-profile rules: section and key names match without regard to
// (ASCII) case, blanks around names and values are dropped, one pair of enclosing quotes is
// removed, a value is read up to kMaxValueBytes, a line without "=" is no key, and the first
// of repeated sections or keys is the one that counts. Changing a key replaces its line where
// it stands, or adds it after the last line of its section; every other byte stays as it was.
// Values are bytes (GBK in the parameter file); nothing is converted.
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace tq {

class IniDocument {
public:
    static constexpr std::size_t kMaxValueBytes = 2047;

    IniDocument() : IniDocument(std::string_view{}) {}
    explicit IniDocument(std::string_view bytes);

    // Whether the section's header stands in the document.
    bool hasSection(std::string_view section) const;

    // The value of key in section, or nullopt when the section or the key is absent.
    std::optional<std::string> value(std::string_view section, std::string_view key) const;

    // What stands after a key's line that holds no "=" (no key of its own).
    enum class Following {
        Keep,     // a loose line: it stays
        Replace,  // the later lines of the key's previous multi-line value: replaced with it
    };

    // Writes "key=value" (CR LF). Line breaks inside value are written as they stand, so the
    // following lines become lines of their own (as a multi-line memo does). With Replace, a
    // key that stands already loses the lines without "=" after it, so saving a multi-line
    // value again does not leave its old later lines behind; blank lines that end its section
    // stay.
    void setValue(std::string_view section, std::string_view key, std::string_view value,
                  Following following = Following::Keep);

    std::string bytes() const;

private:
    struct Line {
        std::string text;  // without its line break
        std::string eol;   // "\r\n", "\n", "\r", or empty on a last line without one
    };
    struct Section {
        std::string name;          // as folded for matching; empty for the lines before any
        std::vector<Line> lines;   // header line first (when there is one)
        std::unordered_map<std::string, std::size_t> keys;  // folded key -> first line
        bool hasHeader = false;
    };

    static constexpr std::size_t kNone = static_cast<std::size_t>(-1);
    std::size_t findSection(std::string_view folded) const;
    static void indexKeys(Section& section);

    std::vector<Section> sections_;
};

}  // namespace tq
