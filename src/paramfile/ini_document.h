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

    // Why a value cannot stand as one key's value: a control character (a line break would
    // start a line of its own, read as a key or a section; a tab is no text of a field). A
    // multi-line value (a memo) may part its lines with line breaks, but none of its later
    // lines may read as a key (hold "=") or as a section header (begin with "[").
    struct Fault {
        enum Kind { None, Control, KeyLine, SectionLine } kind = None;
        char byte = 0;          // Control: the byte
        std::size_t line = 0;   // KeyLine, SectionLine: the line, from 1
    };
    static Fault faultOf(std::string_view value, bool multiLine);

    // Writes "key=value" (CR LF) and true; false, with nothing changed, when the value holds a
    // control character.
    [[nodiscard]] bool setValue(std::string_view section, std::string_view key, std::string_view value);

    // Writes a multi-line value (a memo) as the file holds it: "key=" and its first line, its
    // later lines as lines of their own. A key that stands already loses the lines without "="
    // after it, so saving the value again does not leave its old later lines behind; blank lines
    // that end its section stay. False, with nothing changed, when faultOf finds a fault.
    [[nodiscard]] bool setLines(std::string_view section, std::string_view key, std::string_view value);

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
    enum class Following { Keep, Replace };
    void write(std::string_view section, std::string_view key, std::string_view value, Following following);

    std::vector<Section> sections_;
};

}  // namespace tq
