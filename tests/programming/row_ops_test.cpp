/*
 * Exercises row operations on the channel table and the phone book: copying rows as tab-separated
 * text with a header, pasting copied or spreadsheet text, and inserting, deleting, clearing and
 * moving rows. Channels are compared by their copied row minus its number column, so a channel's
 * content can be followed as it moves. Each operation must be a single undo step, and a refused
 * paste must leave the model unchanged and unmodified.
 */
#include "programming/row_ops.h"

#include <gtest/gtest.h>

#include <functional>

#include "settings/settings_model.h"
#include "text/csv.h"
#include "text/gbk_text.h"

namespace tq {
namespace {

// A channel's row as copied, without its number: what moves with the channel.
std::string channel(const SettingsModel& m, int n) {
    // Copies one row and parses it back; record 0 is the header and record 1 the channel. The
    // first column, the channel number, is dropped so two rows compare equal by content wherever
    // they sit.
    const CsvTable t = parseCsv(copyRows(m, RowTable::Channels, n, 1), '\t');
    CsvRecord row = t.records.at(1);
    row.erase(row.begin());
    return csvLine(row);
}

// The content of channels 1 through rowCount in order; index n-1 holds channel n.
std::vector<std::string> channels(const SettingsModel& m) {
    std::vector<std::string> out;
    for (int n = 1; n <= rowCount(RowTable::Channels); ++n) out.push_back(channel(m, n));
    return out;
}

// Turns each refused cell into its message text so a whole list of refusals can be compared at
// once.
std::vector<std::string> refusals(const PasteOutcome& outcome) {
    std::vector<std::string> out;
    for (const RefusedCell& c : outcome.refused) out.push_back(describe(c));
    return out;
}

// Channels 1 to 32 each told apart by its name, channel 5 with every flag and a custom tone.
void fill(SettingsModel& m) {
    // Each channel gets the name "chN", so every row differs from every other.
    for (int n = 1; n <= 32; ++n) m.setText("EChName" + std::to_string(n), gbk("ch" + std::to_string(n)));
    for (const char* flag : {"CB_A5", "CB_vox5", "CB_DAT5", "CB_ENC5", "CB_tran5", "CB_scan5", "CB_show5", "CB_OVCM5"})
        m.setChecked(flag, true);
    // A custom tone on channel 5 and a non-default validity and colour code on channel 6 give the
    // copied rows columns beyond the name.
    m.setValue("CB_CH5", 53);
    m.setText("E_CTCSS", gbk("150.1"));
    m.setText("Efreq5", gbk("4350125"));
    m.setValue("CB_valid6", 2);
    m.setText("E_CC6", gbk("7"));
    // Clearing the modified flag here lets the tests check that an undo, or a refused paste,
    // leaves the model unmodified.
    m.markUnmodified();
}

TEST(RowOps, CopiedChannelRowsPasteIntoOthersWithTheirFlagsAsOneStep) {
    SettingsModel m;
    fill(m);
    // Copies channels 5 and 6: a header row, then one line per channel with CRLF endings.
    const std::string copied = copyRows(m, RowTable::Channels, 5, 2);
    EXPECT_TRUE(copied.starts_with("Channel\tName\tTxMHz\tRxMHz\tSubAudio\tCustom\t")) << copied;
    // The stored frequency 4350125 is shown as 435.0125 MHz, and each of the eight flags set on
    // channel 5 shows as 1.
    EXPECT_NE(copied.find("\r\n5\tch5\t435.0125\t\t自定义频率\t150.1\t\t收发有效\t1\t1\t1\t1\t1\t1\t1\t1\r\n"),
              std::string::npos)
        << copied;
    const auto before = channels(m);

    // Two rows pasted into a selection of two at channel 20 land on 20 and 21, flags included.
    const PasteOutcome outcome = pasteRows(m, RowTable::Channels, 20, 2, copied);
    ASSERT_TRUE(outcome.refused.empty()) << refusals(outcome).at(0);
    EXPECT_EQ(outcome.rows, 2);
    EXPECT_EQ(channel(m, 20), before[4]);
    EXPECT_EQ(channel(m, 21), before[5]);
    EXPECT_TRUE(m.checked("CB_OVCM20"));
    EXPECT_EQ(m.value("CB_valid21"), 2);
    // One undo reverts the whole two-row paste.
    EXPECT_TRUE(m.undo());
    EXPECT_EQ(channels(m), before);
    EXPECT_FALSE(m.modified());
}

TEST(RowOps, PasteTakesSpreadsheetRowsAndOneRowFillsTheSelection) {
    SettingsModel m;
    fill(m);
    // A spreadsheet's own columns, no channel numbers, in the order it has them.
    ASSERT_TRUE(pasteRows(m, RowTable::Channels, 10, 1, "Name\tRxMHz\tScan\r\nfar\t438.5\t1\r\nnear\t\t0\r\n").refused.empty());
    EXPECT_EQ(toUtf8(m.text("EChName10")), "far");
    EXPECT_EQ(m.text("ERfreq10").bytes(), "4385000");
    EXPECT_TRUE(m.checked("CB_scan10"));
    EXPECT_EQ(toUtf8(m.text("EChName11")), "near");

    // No header: the plan's columns from Name on; one row into three selected.
    ASSERT_TRUE(pasteRows(m, RowTable::Channels, 1, 3, "same\t430.125\n").refused.empty());
    for (const char* name : {"EChName1", "EChName2", "EChName3"}) EXPECT_EQ(toUtf8(m.text(name)), "same");
    EXPECT_EQ(m.text("Efreq3").bytes(), "4301250");
    EXPECT_EQ(toUtf8(m.text("EChName4")), "ch4");
    // The fill of three rows is also undone in a single step.
    EXPECT_TRUE(m.undo());
    EXPECT_EQ(toUtf8(m.text("EChName2")), "ch2");
}

TEST(RowOps, ARefusedCellNamesItsRowAndColumnAndNothingChanges) {
    struct Case {
        std::string text;
        int first;
        std::vector<std::string> refused;
    };
    // Row numbers in messages count the header line. One paste can report several cells. Three
    // rows from channel 31 run past channel 32 at the third row. An unterminated quote stops the
    // parse at the line where it opens.
    const Case cases[] = {
        {"Name\tTxMHz\tColourCode\r\na\t400.0125\t3\r\nb\t400.0120\t16\r\n", 1,
         {"第3行第2列(TxMHz) \"400.0120\": 信道频率须为30到999.9875 MHz之间12.5 kHz的整数倍; 最接近的是400.0000和400.0125 MHz",
          "第3行第3列(ColourCode) \"16\": 色码取值范围：0--15"}},
        {"a\t400.0125\r\nb\tfast\r\n", 1,
         {"第2行第2列(TxMHz) \"fast\": 不是以MHz为单位的频率, 例如400.0125"}},
        {"Channel\tName\tColour\r\n1\ta\tred\r\n", 1, {"第1行第3列(Colour) \"Colour\": 不是信道表的列"}},
        {"a\r\nb\r\nc\r\n", 31, {"第3行: 超出最后一个信道(32)"}},
        {"\"a\tb\r\n", 1, {"第1行: 引号中的值没有结束"}},
    };
    for (const Case& c : cases) {
        SettingsModel m;
        fill(m);
        const auto before = channels(m);
        EXPECT_EQ(refusals(pasteRows(m, RowTable::Channels, c.first, 1, c.text)), c.refused) << c.text;
        // A refused paste changes no channel and leaves the modified flag clear, so no part of it
        // is applied.
        EXPECT_EQ(channels(m), before);
        EXPECT_FALSE(m.modified());
    }
}

TEST(RowOps, InsertDeleteClearAndMoveShiftTheChannelsAsOneStepEach) {
    struct Case {
        const char* what;
        std::function<void(SettingsModel&)> op;
        std::vector<int> order;  // which original channel each row now holds; 0 = empty
    };
    // Expands runs into the expected row order, counting down when from is greater than to; {0,0}
    // yields a single 0, an empty row. For example {{1,4},{0,0}} gives 1,2,3,4,0.
    auto seq = [](std::initializer_list<std::pair<int, int>> runs) {
        std::vector<int> out;
        for (auto [from, to] : runs)
            for (int n = from; from <= to ? n <= to : n >= to; from <= to ? ++n : --n) out.push_back(n);
        return out;
    };
    // Insertion pushes the last channels off the end. A count running past channel 32 affects only
    // rows up to 32. A move that would leave the table returns false and changes nothing.
    const Case cases[] = {
        {"insert 2 at 5", [](SettingsModel& m) { insertRows(m, RowTable::Channels, 5, 2); },
         seq({{1, 4}, {0, 0}, {0, 0}, {5, 30}})},
        {"insert at 32", [](SettingsModel& m) { insertRows(m, RowTable::Channels, 32, 1); }, seq({{1, 31}, {0, 0}})},
        {"delete 5", [](SettingsModel& m) { deleteRows(m, RowTable::Channels, 5, 1); }, seq({{1, 4}, {6, 32}, {0, 0}})},
        {"delete 30..33", [](SettingsModel& m) { deleteRows(m, RowTable::Channels, 30, 4); },
         seq({{1, 29}, {0, 0}, {0, 0}, {0, 0}})},
        {"clear 5..6", [](SettingsModel& m) { clearRows(m, RowTable::Channels, 5, 2); }, seq({{1, 4}, {0, 0}, {0, 0}, {7, 32}})},
        {"move 5..6 up", [](SettingsModel& m) { EXPECT_TRUE(moveRows(m, RowTable::Channels, 5, 2, -1)); },
         seq({{1, 3}, {5, 6}, {4, 4}, {7, 32}})},
        {"move 5 down", [](SettingsModel& m) { EXPECT_TRUE(moveRows(m, RowTable::Channels, 5, 1, 1)); },
         seq({{1, 4}, {6, 6}, {5, 5}, {7, 32}})},
        {"move 1 up", [](SettingsModel& m) { EXPECT_FALSE(moveRows(m, RowTable::Channels, 1, 1, -1)); }, seq({{1, 32}})},
        {"move 31..32 down", [](SettingsModel& m) { EXPECT_FALSE(moveRows(m, RowTable::Channels, 31, 2, 1)); },
         seq({{1, 32}})},
    };
    for (const Case& c : cases) {
        SettingsModel m;
        fill(m);
        const auto before = channels(m);
        // An empty row is compared against a row cleared in a fresh model, so it is matched by
        // what clearing produces rather than by an assumed default.
        SettingsModel empty;
        clearRows(empty, RowTable::Channels, 1, 1);
        const std::string blank = channel(empty, 1);
        c.op(m);
        const auto after = channels(m);
        for (std::size_t i = 0; i < after.size(); ++i) {
            const int was = c.order.at(i);
            EXPECT_EQ(after[i], was == 0 ? blank : before[static_cast<std::size_t>(was - 1)]) << c.what << " row " << i + 1;
        }
        // A failed move leaves nothing to undo, so undo is tried only when the order changed.
        if (after != before) {
            EXPECT_TRUE(m.undo()) << c.what;
            EXPECT_FALSE(m.modified()) << c.what;
        }
        EXPECT_EQ(channels(m), before) << c.what;
    }
}

// Inserting one row at 3 pushes filled channel 32 off. After clearing 31 and 32, inserting two
// drops only empty rows, while inserting three drops channel 30, which is filled.
TEST(RowOps, InsertAsksOnlyWhenAFilledChannelFallsOff) {
    SettingsModel m;
    fill(m);
    EXPECT_TRUE(droppedByInsert(m, RowTable::Channels, 3, 1));
    clearRows(m, RowTable::Channels, 31, 2);
    EXPECT_FALSE(droppedByInsert(m, RowTable::Channels, 3, 2));
    EXPECT_TRUE(droppedByInsert(m, RowTable::Channels, 3, 3));
}

TEST(RowOps, PhoneBookRowsCopyPasteAndShift) {
    SettingsModel m;
    m.setCell("SGPhoneBook", 1, 1, gbk("张三"));
    m.setCell("SGPhoneBook", 2, 1, gbk("13800000000"));
    m.setCell("SGPhoneBook", 3, 1, gbk("a, \"b\""));
    m.setCell("SGPhoneBook", 1, 2, gbk("李四"));
    const std::string copied = copyRows(m, RowTable::PhoneBook, 1, 2);
    // A cell holding a comma and quotes is copied inside quotes, with each inner quote doubled.
    EXPECT_NE(copied.find("张三\t13800000000\t\"a, \"\"b\"\"\"\r\n"), std::string::npos) << copied;

    // Two copied rows pasted into a selection of one at row 50 fill rows 50 and 51.
    ASSERT_TRUE(pasteRows(m, RowTable::PhoneBook, 50, 1, copied).refused.empty());
    EXPECT_EQ(toUtf8(m.cell("SGPhoneBook", 1, 50)), "张三");
    EXPECT_EQ(toUtf8(m.cell("SGPhoneBook", 3, 50)), "a, \"b\"");
    EXPECT_EQ(toUtf8(m.cell("SGPhoneBook", 1, 51)), "李四");

    // From a spreadsheet: name and number only.
    ASSERT_TRUE(pasteRows(m, RowTable::PhoneBook, 99, 1, "王五\t110\r\n").refused.empty());
    EXPECT_EQ(toUtf8(m.cell("SGPhoneBook", 2, 99)), "110");
    // Row 100 is the last entry, so a second row pasted there is refused.
    EXPECT_EQ(refusals(pasteRows(m, RowTable::PhoneBook, 100, 1, "a\r\nb\r\n")),
              std::vector<std::string>{"第2行: 超出电话本最后一项(100)"});

    // Inserting at row 1 shifts every entry down one; row 99 moves to 100, and the empty old row
    // 100 falls off.
    insertRows(m, RowTable::PhoneBook, 1, 1);
    EXPECT_EQ(toUtf8(m.cell("SGPhoneBook", 1, 2)), "张三");
    EXPECT_EQ(toUtf8(m.cell("SGPhoneBook", 1, 1)), "");
    EXPECT_EQ(toUtf8(m.cell("SGPhoneBook", 1, 100)), "王五");  // 99 moved down; 100 was empty
    deleteRows(m, RowTable::PhoneBook, 1, 1);
    EXPECT_EQ(toUtf8(m.cell("SGPhoneBook", 1, 1)), "张三");
    // Deleting row 1 shifts back up, leaving row 100 empty.
    EXPECT_TRUE(rowIsEmpty(m, RowTable::PhoneBook, 100));
}

}  // namespace
}  // namespace tq
