/*
 * Tests IniDocument, which holds INI text as raw bytes: value() looks a key up in a section, and
 * setValue() and setLines() rewrite or add one key while every other byte stays as it was. Reading
 * drops blanks around names and values, ignores the case of section and key names, strips one
 * matching pair of quotes and takes the first of duplicate keys. Writing adds CRLF lines, puts a
 * new key after its section's last non-blank line or a new section at the end, and refuses a value
 * that would read back as another key or section, leaving the bytes untouched.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "paramfile/ini_document.h"

namespace tq {
namespace {

// One row of the table: the file's bytes, the section and key asked for, and the value() result
// expected, with std::nullopt meaning the key is absent.
struct ReadCase {
    const char* file;
    const char* section;
    const char* key;
    std::optional<std::string> expected;
};

TEST(IniDocument, ReadingRules) {
    const std::string longValue(3000, 'x');
    const ReadCase cases[] = {
        {"[TQ350]\r\nTA=60\r\n", "TQ350", "TA", "60"},
        {"[tq350]\r\ncbcomm=3\r\n", "TQ350", "CBComm", "3"},             // case of both names
        {"[ TQ350 ]\r\n  TA \t=  7 \t\r\n", "TQ350", "TA", "7"},         // blanks dropped
        {"[TQ350]\r\nE=\"a b\"\r\n", "TQ350", "E", "a b"},               // one pair of quotes
        {"[TQ350]\r\nE='x'\r\n", "TQ350", "E", "x"},
        {"[TQ350]\r\nE=\"\"x\"\"\r\n", "TQ350", "E", "\"x\""},           // only one pair
        {"[TQ350]\r\nE=\"x'\r\n", "TQ350", "E", "\"x'"},                 // unmatched stays
        {"[TQ350]\r\nE=\"\r\n", "TQ350", "E", "\""},                     // a lone quote stays
        {"[TQ350]\r\nE= \" a \" \r\n", "TQ350", "E", " a "},             // blanks inside kept
        {"[TQ350]\r\nTA=\r\n", "TQ350", "TA", ""},                       // empty, not absent
        {"[TQ350]\r\nTA\r\n", "TQ350", "TA", std::nullopt},              // no "=": no key
        {"[TQ350]\r\nTA=1\r\nTA=2\r\n", "TQ350", "TA", "1"},             // the first counts
        {"[Other]\r\nTA=5\r\n[TQ350]\r\n", "TQ350", "TA", std::nullopt},  // other section
        {"TA=5\r\n[TQ350]\r\n", "TQ350", "TA", std::nullopt},            // before any section
        {"[TQ3500]\r\nTA=5\r\n", "TQ350", "TA", std::nullopt},
        {"[TQ350]\nTA=8\n", "TQ350", "TA", "8"},                         // LF only
        {"[TQ350]\r\nTA=9", "TQ350", "TA", "9"},                         // no final break
        {"[TQ350]\r\nM=a=b\r\n", "TQ350", "M", "a=b"},
        {"[TQ350]\r\nN=\xB5\xDA\xD2\xBB\r\n", "TQ350", "N", "\xB5\xDA\xD2\xBB"},  // GBK as is
    };
    // The file's bytes are streamed with a failure so the failing case is named.
    for (const ReadCase& c : cases)
        EXPECT_EQ(IniDocument(c.file).value(c.section, c.key), c.expected) << c.file;

    // A value longer than the reader keeps is cut: the 3000 x's come back as their first 2047
    // only.
    IniDocument big("[TQ350]\r\nE=" + longValue + "\r\n");
    EXPECT_EQ(big.value("TQ350", "E"), longValue.substr(0, 2047));
}

TEST(IniDocument, WritingKeepsEverythingElseByteForByte) {
    // The old TQ350 key is spelled tA with blanks around "=", the section holds a line with no
    // "=", and [Tail] uses LF line ends, so each rule of the rewrite shows in the bytes.
    const std::string before =
        "; notes\r\n[Other]\r\nTA=1\r\n\r\n[TQ350]\r\nextra=keep me\r\ntA = 5\r\nloose line\r\n\r\n"
        "[Tail]\nx=y\n";
    IniDocument doc(before);
    // The existing key keeps its own spelling but loses the blanks, becoming tA=60 in place; the
    // new key TC goes after the section's last non-blank line, ahead of the blank line before
    // [Tail].
    ASSERT_TRUE(doc.setValue("TQ350", "TA", "60"));
    ASSERT_TRUE(doc.setValue("TQ350", "TC", "30"));
    EXPECT_EQ(doc.bytes(),
              "; notes\r\n[Other]\r\nTA=1\r\n\r\n[TQ350]\r\nextra=keep me\r\ntA=60\r\nloose line\r\n"
              "TC=30\r\n\r\n[Tail]\nx=y\n");
    // Lookups after a write still ignore key case, and the same key in another section is
    // untouched.
    EXPECT_EQ(doc.value("TQ350", "tc"), "30");
    EXPECT_EQ(doc.value("Other", "TA"), "1");
}

TEST(IniDocument, WritingToAnEmptyOrUnterminatedFile) {
    // A document built with no bytes starts empty; the first write adds the section header, and an
    // empty value is written as a bare "E=".
    IniDocument empty;
    ASSERT_TRUE(empty.setValue("TQ350", "TA", "60"));
    ASSERT_TRUE(empty.setValue("TQ350", "E", ""));
    EXPECT_EQ(empty.bytes(), "[TQ350]\r\nTA=60\r\nE=\r\n");

    // The last line has no line break, so one is added before the new section; without it the
    // header would join x=1 on one line.
    IniDocument open("[Other]\r\nx=1");
    ASSERT_TRUE(open.setValue("TQ350", "TA", "60"));
    EXPECT_EQ(open.bytes(), "[Other]\r\nx=1\r\n[TQ350]\r\nTA=60\r\n");

    // The same holds when the unterminated line is in the section being written to.
    IniDocument inSection("[TQ350]\r\nx=1");
    ASSERT_TRUE(inSection.setValue("TQ350", "TA", "60"));
    EXPECT_EQ(inSection.bytes(), "[TQ350]\r\nx=1\r\nTA=60\r\n");
}

TEST(IniDocument, AMultiLineValueLeavesItsLaterLinesAsLinesOfTheirOwn) {
    IniDocument doc;
    // setLines writes the first line after "M=" and each later line as a line of its own.
    ASSERT_TRUE(doc.setLines("TQ350", "M", "first\r\nsecond"));
    ASSERT_TRUE(doc.setValue("TQ350", "After", "1"));
    EXPECT_EQ(doc.bytes(), "[TQ350]\r\nM=first\r\nsecond\r\nAfter=1\r\n");
    // Read back, M yields only its first line, and the later line does not stop After from being
    // found.
    IniDocument back(doc.bytes());
    EXPECT_EQ(back.value("TQ350", "M"), "first");
    EXPECT_EQ(back.value("TQ350", "After"), "1");
}

// A value is one value: nothing written can add a key or a section of its own.
TEST(IniDocument, AValueThatWouldRewriteTheFileIsRefusedAndNothingChanges) {
    // Name is a one-line key and M already spans two lines with After below them, so a write that
    // split a line or broke out of M would change what After reads.
    const std::string before = "[TQ350]\r\nName=a\r\nM=x\r\ny\r\nAfter=1\r\n";
    struct Case {
        const char* value;
        bool asValue, asLines;  // whether setValue, setLines take it
    };
    // setValue takes no line break, tab or other control byte at all; setLines takes CRLF and also
    // a lone CR, but refuses control bytes and any later line that starts with "[" after leading
    // blanks or holds "=". Text on the first line only follows "key=", so it never reads as a key
    // or section.
    const Case cases[] = {
        {"a\nEfreq9=4000000", false, false},
        {"a\r\n[Other]", false, false},
        {"a\rb", false, true},
        {"a\tb", false, false},
        {"a\x1B[2J", false, false},
        {"a\x7F", false, false},
        {"[Other]", true, true},         // on its own "key=" line it is only text
        {"x=y", true, true},
        {"first\r\nsecond", false, true},
        {"first\r\n  [Other]", false, false},
        {"first\nK=v", false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.value);
        IniDocument doc(before);
        EXPECT_EQ(doc.setValue("TQ350", "Name", c.value), c.asValue);
        EXPECT_EQ(doc.setLines("TQ350", "M", c.value), c.asLines);
        // When both writes are refused, the document's bytes are exactly the originals.
        if (!c.asValue && !c.asLines) {
            EXPECT_EQ(doc.bytes(), before);
        }
        // Whatever was taken, a fresh parse still finds After=1 in TQ350 and no [Other] section
        // holding x.
        IniDocument back(doc.bytes());
        EXPECT_EQ(back.value("TQ350", "After"), "1");
        EXPECT_EQ(back.value("Other", "x"), std::nullopt);
    }
}

// setLines on a key that already spans lines drops its old later lines: everything up to the next
// key line goes, but blank lines just before a section header stay, as the third case shows.
TEST(IniDocument, ReplacingAMultiLineValueReplacesItsLaterLines) {
    struct Case {
        const char* what;
        std::string before, value, after;
    };
    const Case cases[] = {
        {"two lines again", "[T]\r\nM=a\r\nb\r\nAfter=1\r\n", "c\r\nd", "[T]\r\nM=c\r\nd\r\nAfter=1\r\n"},
        {"down to one line", "[T]\r\nM=a\r\nb\r\n\r\nc\r\nAfter=1\r\n", "x", "[T]\r\nM=x\r\nAfter=1\r\n"},
        {"ending its section", "[T]\r\nM=a\r\nb\r\n\r\n[U]\r\nx=1\r\n", "c\r\nd",
         "[T]\r\nM=c\r\nd\r\n\r\n[U]\r\nx=1\r\n"},
        {"ending the file", "[T]\r\nM=a\r\nb", "c", "[T]\r\nM=c\r\n"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        IniDocument doc(c.before);
        ASSERT_TRUE(doc.setLines("T", "M", c.value));
        EXPECT_EQ(doc.bytes(), c.after);
        // A fresh parse and the edited document agree on After, whether it exists or not.
        EXPECT_EQ(IniDocument(doc.bytes()).value("T", "After"), doc.value("T", "After"));
    }
}

}  // namespace
}  // namespace tq
