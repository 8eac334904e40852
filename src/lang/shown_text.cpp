/*
 * Turns the program's Chinese texts into English by lookup in a catalogue built once, on first
 * use, from englishGlosses(). The catalogue has three parts: an exact map, the pairs with printf
 * conversions as TextTemplate pairs with the most specific first, and the exact texts grouped by
 * their first code point so they can be found inside longer texts. englishText tries these in a
 * fixed order and falls back only when a step gives nothing. known and fromTemplate call each
 * other to translate a template's %s values, and a depth limit ends that recursion. shownText
 * calls englishText only when language() is English.
 */
#include "lang/shown_text.h"

#include <algorithm>
#include <optional>
#include <unordered_map>
#include <vector>

#include "lang/english.h"
#include "lang/language.h"
#include "lang/text_template.h"

namespace tq {
namespace {

// The code point at text[i], and i moved past it; a broken sequence counts as one byte.
char32_t nextCodePoint(std::string_view text, std::size_t& i) {
    // i must be below text.size() on entry, since the lead byte is read before any check.
    const auto lead = static_cast<unsigned char>(text[i++]);
    // The lead byte decides how many continuation bytes follow: 0xF0 and up takes three, 0xE0 two,
    // 0xC0 one, and anything lower (ASCII or a stray continuation byte) none.
    int more = lead >= 0xF0 ? 3 : lead >= 0xE0 ? 2 : lead >= 0xC0 ? 1 : 0;
    char32_t c = more == 3 ? lead & 0x07u : more == 2 ? lead & 0x0Fu : more == 1 ? lead & 0x1Fu : lead;
    // Stops at the end of text or at a byte not of the form 10xxxxxx, so a cut-short sequence
    // returns the bits read so far and leaves i on the byte that broke it. For example "错" is E9
    // 94 99: 0x9, then 0x254, then 0x9519.
    for (; more > 0 && i < text.size() && (static_cast<unsigned char>(text[i]) & 0xC0) == 0x80; --more)
        c = (c << 6) | (static_cast<unsigned char>(text[i++]) & 0x3Fu);
    return c;
}

bool isIdeograph(char32_t c) {
    // Han ideographs: U+3400 to U+9FFF (Extension A and the unified block), the compatibility
    // ideographs, and plane 2.
    return (c >= 0x3400 && c <= 0x9FFF) || (c >= 0xF900 && c <= 0xFAFF) || (c >= 0x20000 && c <= 0x2FFFF);
}

bool isCjk(char32_t c) {
    // Adds the CJK radicals, symbols, punctuation and kana blocks up to U+33FF, the vertical forms
    // and the halfwidth/fullwidth forms, so "，" (U+FF0C) counts even though it is not an
    // ideograph.
    return isIdeograph(c) || (c >= 0x2E80 && c <= 0x33FF) || (c >= 0xFE30 && c <= 0xFE4F) ||
           (c >= 0xFF00 && c <= 0xFFEF);
}

// Also true for an empty text; such texts are returned unchanged by englishText and known.
bool plainAscii(std::string_view text) {
    return std::none_of(text.begin(), text.end(), [](char c) { return static_cast<unsigned char>(c) >= 0x80; });
}

// exact and byFirst hold views of and pointers into the glosses from englishGlosses(), so they are
// valid only while that storage lives.
struct Catalogue {
    std::unordered_map<std::string_view, std::string_view> exact;
    struct Template {
        TextTemplate chinese, english;
    };
    // Ordered by literalSize, largest first; ties keep table order.
    std::vector<Template> templates;  // the most specific first
    // The exact texts by their first character, longest first, to find them inside other texts.
    std::unordered_map<char32_t, std::vector<const Gloss*>> byFirst;
};

// A static local, so it is built on the first call and every later call returns the same object.
const Catalogue& catalogue() {
    static const Catalogue c = [] {
        Catalogue built;
        for (const Gloss& g : englishGlosses()) {
            TextTemplate chinese(g.chinese);
            // A pair whose Chinese has conversions becomes a template only and never an exact
            // entry; its English is parsed too, so fill can write the values into it.
            if (chinese.hasConversions()) {
                built.templates.push_back({std::move(chinese), TextTemplate(g.english)});
                continue;
            }
            // emplace fails on a Chinese text already present, so the first pair wins and the
            // duplicate is not added to byFirst either. An empty text is kept out of byFirst
            // because nextCodePoint needs a byte to read.
            if (!built.exact.emplace(g.chinese, g.english).second || g.chinese.empty()) continue;
            std::size_t i = 0;
            built.byFirst[nextCodePoint(g.chinese, i)].push_back(&g);
        }
        std::stable_sort(built.templates.begin(), built.templates.end(),
                         [](const auto& a, const auto& b) { return a.chinese.literalSize() > b.chinese.literalSize(); });
        // Longest first, so at the same place "读取数据完成" is tried before "读取数据".
        for (auto& [first, glosses] : built.byFirst)
            std::stable_sort(glosses.begin(), glosses.end(),
                             [](const Gloss* a, const Gloss* b) { return a->chinese.size() > b->chinese.size(); });
        return built;
    }();
    return c;
}

std::optional<std::string> known(std::string_view text, int depth);

// text as formatted from a template; its text values are translated when they are known whole.
std::optional<std::string> fromTemplate(std::string_view text, int depth) {
    for (const Catalogue::Template& t : catalogue().templates) {
        auto values = t.chinese.match(text);
        if (!values) continue;
        // match returns one value per conversion in order, so kinds[i] is the kind of values[i].
        // Only %s values are looked up; digits pass through.
        const std::string kinds = t.chinese.conversionKinds();
        for (std::size_t i = 0; i < values->size(); ++i)
            if (kinds[i] == 's')
                if (auto english = known((*values)[i], depth + 1)) (*values)[i] = std::move(*english);
        // For example "打开串口[COM3]错误" matches with the value COM3, which is ASCII and kept, giving
        // "Cannot open serial port [COM3]".
        return t.english.fill(*values);
    }
    return std::nullopt;
}

// The English of a text known whole, directly or from a template; values such as paths and
// names are never looked into.
std::optional<std::string> known(std::string_view text, int depth) {
    // ASCII values such as a device path come back as they are.
    if (plainAscii(text)) return std::string(text);
    const Catalogue& c = catalogue();
    if (auto it = c.exact.find(text); it != c.exact.end()) return std::string(it->second);
    // Depth starts at 0 and each nested template value adds one; past 3 only exact lookups are
    // made.
    if (depth > 3) return std::nullopt;
    return fromTemplate(text, depth);
}

// Every known text that stands between non-Chinese characters, outside double quotes, in English.
std::string withKnownParts(std::string_view text) {
    const Catalogue& c = catalogue();
    std::string out;
    // Toggles at every '"', so the text between a pair of quotes is copied untouched; an unpaired
    // quote leaves the rest of the text quoted.
    bool quoted = false;
    // Starts at 0, which is not an ideograph, so a known text can match at the very start.
    char32_t previous = 0;
    for (std::size_t i = 0; i < text.size();) {
        std::size_t next = i;
        const char32_t here = nextCodePoint(text, next);
        if (here == '"') quoted = !quoted;
        const Gloss* found = nullptr;
        if (!quoted && !isIdeograph(previous))
            if (auto it = c.byFirst.find(here); it != c.byFirst.end())
                for (const Gloss* g : it->second) {
                    if (!text.substr(i).starts_with(g->chinese)) continue;
                    std::size_t after = i + g->chinese.size();
                    // The character after the match must not be an ideograph either, so "读取数据" is
                    // not replaced inside "读取数据库". With "x 读取数据完成, 3", the longest candidate
                    // matches and "x Read complete, 3" comes out.
                    if (after < text.size() && isIdeograph(nextCodePoint(text, after))) continue;
                    found = g;
                    break;
                }
        if (found) {
            out += found->english;
            i += found->chinese.size();
            std::size_t last = i - found->chinese.size();
            // previous becomes the last code point of the match, as if the Chinese had been
            // copied, so the same rule holds for what follows.
            for (std::size_t k = last; k < i;) previous = nextCodePoint(text, k);
            continue;
        }
        // An unmatched code point is copied as its own bytes; a broken sequence is copied one byte
        // at a time.
        out.append(text.substr(i, next - i));
        previous = here;
        i = next;
    }
    return out;
}

}  // namespace

std::string englishText(std::string_view text) {
    if (plainAscii(text)) return std::string(text);
    const Catalogue& c = catalogue();
    // The exact lookup comes before the newline split, so a whole multi-line text in the table
    // wins over splitting.
    if (auto it = c.exact.find(text); it != c.exact.end()) return std::string(it->second);
    if (const std::size_t newline = text.find('\n'); newline != std::string_view::npos)
        return englishText(text.substr(0, newline)) + '\n' + englishText(text.substr(newline + 1));
    if (auto english = fromTemplate(text, 0)) return *english;
    // A lead in English ("row 3: failed: ") before a text known whole.
    const auto firstWide = std::find_if(text.begin(), text.end(), [](char c) { return static_cast<unsigned char>(c) >= 0x80; });
    // Only ": " that appear before the first non-ASCII byte are tried, left to right, so the lead
    // stays ASCII. For "row 3: failed: 读取数据失败" the colon at 5 fails and the one at 13 leaves a
    // known text: "row 3: failed: Reading data failed".
    const std::size_t wide = static_cast<std::size_t>(firstWide - text.begin());
    for (std::size_t colon = text.find(": "); colon < wide; colon = text.find(": ", colon + 2))
        if (auto english = known(text.substr(colon + 2), 0)) return std::string(text.substr(0, colon + 2)) + *english;
    return withKnownParts(text);
}

std::string shownText(std::string_view text) {
    // In Chinese the text comes back unchanged.
    return language() == Language::English ? englishText(text) : std::string(text);
}

bool containsCjk(std::string_view text) {
    for (std::size_t i = 0; i < text.size();)
        if (isCjk(nextCodePoint(text, i))) return true;
    return false;
}

}  // namespace tq
