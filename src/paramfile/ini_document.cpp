/*
 * Parses the bytes into sections of lines, each line keeping its own break, and indexes each
 * section's keys by folded name to the line where they first occur. Lookups go through findSection
 * and that index. Writes either rewrite a key's line in place or insert new lines, then rebuild
 * the index whenever line positions shift. bytes() joins every line and break back in order, so a
 * document that was never changed gives back exactly the bytes it was built from.
 */
#include "paramfile/ini_document.h"

#include <algorithm>

#include "text/control_chars.h"

namespace tq {
namespace {

bool isBlank(char c) { return c == ' ' || c == '\t' || c == '\v' || c == '\f' || c == '\r' || c == '\n'; }

std::string_view trim(std::string_view s) {
    while (!s.empty() && isBlank(s.front())) s.remove_prefix(1);
    while (!s.empty() && isBlank(s.back())) s.remove_suffix(1);
    return s;
}

// Names match without regard to ASCII case; GBK bytes are left alone.
std::string fold(std::string_view s) {
    std::string out(s);
    for (char& c : out)
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    return out;
}

// The name of a section header line, or nullopt when the line is no header.
std::optional<std::string_view> headerName(std::string_view line) {
    line = trim(line);
    if (line.empty() || line.front() != '[') return std::nullopt;
    // The last "]" closes the name, so "[a]b]" names "a]b", and text after it is ignored: "[TQ350]
    // ;x" names "TQ350".
    std::size_t close = line.rfind(']');
    if (close == std::string_view::npos) return std::nullopt;
    return trim(line.substr(1, close - 1));
}

// Splits bytes into lines, keeping each line's own break (CR LF, LF or a lone CR).
template <class Each>
void splitLines(std::string_view bytes, Each each) {
    // For "a\r\nb\rc" the calls are ("a", "\r\n"), ("b", "\r"), ("c", ""); a final break yields no
    // empty last line, and empty bytes yield no call at all.
    std::size_t pos = 0;
    while (pos < bytes.size()) {
        std::size_t end = bytes.find_first_of("\r\n", pos);
        if (end == std::string_view::npos) {
            each(bytes.substr(pos), std::string_view{});
            return;
        }
        std::size_t next = end + 1;
        if (bytes[end] == '\r' && next < bytes.size() && bytes[next] == '\n') ++next;
        each(bytes.substr(pos, end - pos), bytes.substr(end, next - end));
        pos = next;
    }
}

}  // namespace

IniDocument::IniDocument(std::string_view bytes) {
    // Section 0 has no header and is never found by name; it also means sections_.back() exists
    // for the very first line.
    sections_.emplace_back();  // the lines before the first header
    splitLines(bytes, [this](std::string_view text, std::string_view eol) {
        if (auto name = headerName(text)) {
            Section s;
            s.name = fold(*name);
            s.hasHeader = true;
            sections_.push_back(std::move(s));
        }
        sections_.back().lines.push_back({std::string(text), std::string(eol)});
    });
    for (Section& s : sections_) indexKeys(s);
}

void IniDocument::indexKeys(Section& section) {
    section.keys.clear();
    // Starting past the header keeps a header such as "[a=b]" from being indexed as a key.
    for (std::size_t i = section.hasHeader ? 1 : 0; i < section.lines.size(); ++i) {
        std::string_view text = section.lines[i].text;
        std::size_t eq = text.find('=');
        if (eq == std::string_view::npos) continue;
        section.keys.try_emplace(fold(trim(text.substr(0, eq))), i);  // the first one counts
    }
}

std::size_t IniDocument::findSection(std::string_view folded) const {
    for (std::size_t i = 0; i < sections_.size(); ++i)
        if (sections_[i].hasHeader && sections_[i].name == folded) return i;
    return kNone;
}

bool IniDocument::hasSection(std::string_view section) const { return findSection(fold(section)) != kNone; }

std::optional<std::string> IniDocument::value(std::string_view section, std::string_view key) const {
    std::size_t found = findSection(fold(section));
    if (found == kNone) return std::nullopt;
    const Section* s = &sections_[found];
    auto it = s->keys.find(fold(trim(key)));
    if (it == s->keys.end()) return std::nullopt;
    std::string_view text = s->lines[it->second].text;
    // The key was indexed from a line holding "=", so find cannot miss here. For Name = "ab" the
    // value is ab; "ab' keeps both quotes, and the cut to kMaxValueBytes counts bytes after the
    // quotes are gone.
    std::string_view v = trim(text.substr(text.find('=') + 1));
    if (v.size() >= 2 && (v.front() == '"' || v.front() == '\'') && v.back() == v.front())
        v = v.substr(1, v.size() - 2);
    return std::string(v.substr(0, kMaxValueBytes));
}

IniDocument::Fault IniDocument::faultOf(std::string_view value, bool multiLine) {
    Fault fault;
    // Only a multi-line value passes "\r\n" to findControl, since its lines may be parted by
    // breaks.
    const std::size_t control = findControl(value, multiLine ? "\r\n" : "");
    if (control != std::string_view::npos) {
        fault.kind = Fault::Control;
        fault.byte = value[control];
        return fault;
    }
    std::size_t line = 0;
    splitLines(value, [&](std::string_view text, std::string_view) {
        if (++line == 1 || fault.kind != Fault::None) return;
        if (text.find('=') != std::string_view::npos) fault.kind = Fault::KeyLine;
        else if (trim(text).starts_with('[')) fault.kind = Fault::SectionLine;
        if (fault.kind != Fault::None) fault.line = line;
    });
    return fault;
}

bool IniDocument::setValue(std::string_view section, std::string_view key, std::string_view value) {
    if (faultOf(value, false).kind != Fault::None) return false;
    write(section, key, value, Following::Keep);
    return true;
}

bool IniDocument::setLines(std::string_view section, std::string_view key, std::string_view value) {
    if (faultOf(value, true).kind != Fault::None) return false;
    write(section, key, value, Following::Replace);
    return true;
}

void IniDocument::write(std::string_view section, std::string_view key, std::string_view value,
                        Following following) {
    // Only the document's very last line may lack a break; whatever is added goes after it.
    auto endLastLine = [this] {
        for (auto s = sections_.rbegin(); s != sections_.rend(); ++s)
            if (!s->lines.empty()) {
                if (s->lines.back().eol.empty()) s->lines.back().eol = "\r\n";
                return;
            }
    };

    std::string folded = fold(section);
    std::size_t found = findSection(folded);
    if (found == kNone) {
        endLastLine();
        Section added;
        added.name = folded;
        added.hasHeader = true;
        // The header takes the caller's spelling; name holds the folded form used for matching.
        added.lines.push_back({"[" + std::string(section) + "]", "\r\n"});
        sections_.push_back(std::move(added));
        found = sections_.size() - 1;
    }
    Section* s = &sections_[found];

    // The new lines: "key=value", split where the value holds line breaks of its own.
    std::vector<Line> lines;
    std::string first;
    auto it = s->keys.find(fold(trim(key)));
    if (it != s->keys.end()) {
        std::string_view old = s->lines[it->second].text;
        first = std::string(trim(old.substr(0, old.find('='))));  // the file's own spelling
    } else {
        first = std::string(key);
    }
    first += '=';
    bool firstPiece = true;
    splitLines(value, [&](std::string_view text, std::string_view eol) {
        lines.push_back({firstPiece ? first + std::string(text) : std::string(text), std::string(eol)});
        firstPiece = false;
    });
    // An empty value gives no pieces, hence the single "key=" line. Every new last line ends in CR
    // LF, whatever breaks the file uses: "a\r\nb" becomes "k=a\r\n" and "b\r\n".
    if (lines.empty()) lines.push_back({first, ""});
    if (lines.back().eol.empty()) lines.back().eol = "\r\n";
    else lines.push_back({"", "\r\n"});  // a value ending in a break leaves an empty line

    if (it != s->keys.end()) {
        std::size_t at = it->second;
        if (following == Following::Replace) {
            // Replace removes the lines without "=" that follow the key, up to the next key line
            // or the section's end, where trailing blank lines are spared. With "memo=a", "b", ""
            // closing a section, only "b" goes.
            std::size_t end = at + 1;
            while (end < s->lines.size() && s->lines[end].text.find('=') == std::string::npos) ++end;
            if (end == s->lines.size())
                while (end > at + 1 && trim(s->lines[end - 1].text).empty()) --end;
            s->lines.erase(s->lines.begin() + static_cast<std::ptrdiff_t>(at) + 1,
                           s->lines.begin() + static_cast<std::ptrdiff_t>(end));
            // Erasing moved the lines of later keys up, so the index is rebuilt.
            if (end > at + 1) indexKeys(*s);
        }
        s->lines[at] = std::move(lines.front());
        if (lines.size() > 1) {
            s->lines.insert(s->lines.begin() + static_cast<std::ptrdiff_t>(at) + 1,
                            std::make_move_iterator(lines.begin() + 1), std::make_move_iterator(lines.end()));
            // The inserted lines move later keys down by their count.
            indexKeys(*s);
        }
        return;
    }

    // After the section's last line that is not blank, so blank lines before the next
    // section stay where they are.
    std::size_t at = s->lines.size();
    while (at > 1 && trim(s->lines[at - 1].text).empty()) --at;
    if (s->lines[at - 1].eol.empty()) s->lines[at - 1].eol = "\r\n";  // the file's last line
    bool several = lines.size() > 1;
    s->lines.insert(s->lines.begin() + static_cast<std::ptrdiff_t>(at),
                    std::make_move_iterator(lines.begin()), std::make_move_iterator(lines.end()));
    // Blank lines after the insertion hold no keys, so only a value's own extra lines (which
    // may hold "=") call for a new index.
    if (several) indexKeys(*s);
    else s->keys.emplace(fold(trim(key)), at);
}

std::string IniDocument::bytes() const {
    std::size_t size = 0;
    for (const Section& s : sections_)
        for (const Line& l : s.lines) size += l.text.size() + l.eol.size();
    std::string out;
    out.reserve(size);
    for (const Section& s : sections_)
        for (const Line& l : s.lines) {
            out += l.text;
            out += l.eol;
        }
    return out;
}

}  // namespace tq
