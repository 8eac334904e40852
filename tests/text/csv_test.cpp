#include "text/csv.h"

#include <gtest/gtest.h>

namespace tq {
namespace {

TEST(Csv, ReadsWhatTheWriterWrites) {
    const CsvRecord fields = {"plain", "a,b", "say \"hi\"", "two\r\nlines", "", "end"};
    const CsvTable t = parseCsv(csvLine(fields) + csvLine({"x"}));
    EXPECT_EQ(t.badLine, 0u);
    ASSERT_EQ(t.records.size(), 2u);
    EXPECT_EQ(t.records[0], fields);
    EXPECT_EQ(t.records[1], CsvRecord{"x"});
}

TEST(Csv, LineEndsBlankLinesAndStrayQuotes) {
    struct Case {
        const char* text;
        std::vector<CsvRecord> records;
    };
    const Case cases[] = {
        {"a,b\nc,d", {{"a", "b"}, {"c", "d"}}},        // LF, no break at the end
        {"a\r\rb\r", {{"a"}, {""}, {"b"}}},            // CR alone; a blank line is a record
        {"a,\r\n", {{"a", ""}}},                       // a last empty field
        {"5\"x,\"y\"z", {{"5\"x", "yz"}}},             // quotes that do not open a field
        {"\"\"\"\",\"\"", {{"\"", ""}}},               // a lone doubled quote, an empty quoted
        {"", {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        const CsvTable t = parseCsv(c.text);
        EXPECT_EQ(t.badLine, 0u);
        EXPECT_EQ(t.records, c.records);
    }
}

TEST(Csv, AQuoteThatNeverEndsNamesItsLine) {
    EXPECT_EQ(parseCsv("a,b\r\nc,\"open\r\nmore").badLine, 2u);
}

}  // namespace
}  // namespace tq
