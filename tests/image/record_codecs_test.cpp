/*
 * Checks the readers and writers of fixed-size records in the phone book, message and call-log
 * images, where record n starts at 10 + (n − 1) × record size. The helpers place raw bytes at an
 * offset, so each test can lay out a record by hand and compare the fields read back. Text fields
 * are cut to their width, and number fields are packed BCD or plain text depending on the record.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "image/param_image.h"
#include "image/record_codecs.h"

namespace tq::records {
namespace {

// Copies the bytes into the image one by one, starting at offset.
void put(ParamImage& s, int offset, const std::vector<std::uint8_t>& bytes) {
    for (std::size_t i = 0; i < bytes.size(); ++i) s[static_cast<std::size_t>(offset) + i] = bytes[i];
}

// The text goes in as its raw bytes, with no terminator.
void putText(ParamImage& s, int offset, const std::string& text) {
    put(s, offset, std::vector<std::uint8_t>(text.begin(), text.end()));
}

// Phone book records are 80 bytes (name 20, number 20, remark 40), so entry 50 runs from 10 + 49 ×
// 80 = 3930 to 4009.
TEST(PhoneBookEntry, WriteAndRead) {
    ParamImage s;
    s.fill(0xEE);
    const std::string longName = "\xD5\xC5\xC8\xFD\xC0\xEE\xCB\xC4\xCD\xF5\xCE\xE5\xD5\xD4\xC1\xF9"
                                 "\xC7\xAE\xC6\xDF\xB0\xCB";  // 22 bytes
    // The 22-byte name checks the cut at 20 bytes.
    writePhoneBookEntry(s, 1, {GbkText(longName), GbkText("13800138000"), GbkText("office")});
    // A 45-byte remark is cut to 40 and ends exactly at 4009.
    writePhoneBookEntry(s, 50, {GbkText("last"), GbkText("1"), GbkText(std::string(45, 'r'))});

    // Entry 1 at 10: name 10..29 cut to 20 bytes, number 30..49, remark 50..89.
    EXPECT_EQ(std::string(s.begin() + 10, s.begin() + 30), longName.substr(0, 20));
    EXPECT_EQ(std::string(s.begin() + 30, s.begin() + 41), "13800138000");
    // The rest of the number field is zero-filled.
    for (int i = 41; i < 50; ++i) EXPECT_EQ(s[static_cast<std::size_t>(i)], 0) << i;
    EXPECT_EQ(s[9], 0xEE);
    EXPECT_EQ(s[90], 0xEE);  // entry 2 untouched; entry 50 starts at 3930
    EXPECT_EQ(s[3930], 'l');
    EXPECT_EQ(s[4009], 'r');
    EXPECT_EQ(s[4010], 0xEE);

    const PhoneBookEntry first = readPhoneBookEntry(s, 1);
    EXPECT_EQ(first.name.bytes(), longName.substr(0, 20));
    EXPECT_EQ(first.number.bytes(), "13800138000");
    EXPECT_EQ(first.remark.bytes(), "office");
    EXPECT_EQ(readPhoneBookEntry(s, 50).remark.bytes(), std::string(40, 'r'));
}

// Inbox records are 100 bytes: a 10-byte BCD calling number, the kind character at 10, the called
// number from 11 and the text from 20. Message 40 therefore starts at 10 + 39 × 100.
TEST(MessageRecords, InboxOutboxDrafts) {
    ParamImage inbox{};
    put(inbox, 10, {0x12, 0x3F, 0x45});          // BCD calling number, ends at the F
    inbox[20] = '1';
    putText(inbox, 21, "0000090");
    putText(inbox, 30, "hello");
    put(inbox, 10 + 100 * 39, {0x13, 0x80, 0x01, 0x38, 0x00, 0x0F});
    putText(inbox, 10 + 100 * 39 + 20, std::string(80, 'x'));
    const InboxMessage m1 = readInbox(inbox, 1);
    EXPECT_EQ(m1.callingNumber.bytes(), "123");
    EXPECT_EQ(numberKind(m1.kindCharacter), 1);
    EXPECT_EQ(m1.calledNumber.bytes(), "0000090");
    EXPECT_EQ(m1.text.bytes(), "hello");
    const InboxMessage m40 = readInbox(inbox, 40);
    EXPECT_EQ(m40.callingNumber.bytes(), "13800138000");
    EXPECT_EQ(m40.text.bytes(), std::string(80, 'x'));
    // An all-zero BCD field reads as 20 zero digits.
    EXPECT_EQ(readInbox(inbox, 2).callingNumber.bytes(), std::string(20, '0'));

    // Outbox records start with a marks byte: bit 7 is V, bit 6 is T and the low six bits give the
    // kind character, so 0xB1 is V with kind 0x31.
    ParamImage outbox{};
    outbox[10] = 0xB1;
    putText(outbox, 11, "0000098");
    putText(outbox, 30, "text");
    outbox[110] = 0x80;
    const OutboxMessage o1 = readOutbox(outbox, 1);
    EXPECT_TRUE(o1.marks.markedV());
    EXPECT_EQ(o1.marks.kindCharacter(), 0x31);
    EXPECT_EQ(o1.number.bytes(), "0000098");
    EXPECT_EQ(o1.text.bytes(), "text");
    // Record 2's marks byte 0x80 leaves kind character 0, which numberKind puts at 2 or above.
    EXPECT_GE(numberKind(readOutbox(outbox, 2).marks.kindCharacter()), 2);

    ParamImage drafts{};
    putText(drafts, 10 + 100 * 39, "#6*0000090");
    putText(drafts, 10 + 100 * 39 + 20, "draft");
    EXPECT_EQ(readDraft(drafts, 40).addressee.bytes(), "#6*0000090");
    EXPECT_EQ(readDraft(drafts, 40).text.bytes(), "draft");
}

// Dialled records are 20 bytes: a marks byte, then a 19-byte number.
TEST(CallRecords, DialledAnsweredMissed) {
    ParamImage dialled{};
    dialled[10 + 20 * 199] = 0x70;  // T and kind character 0x30
    putText(dialled, 11 + 20 * 199, std::string(19, '9'));
    const DialledCall d = readDialled(dialled, 200);
    EXPECT_TRUE(d.marks.markedT());
    EXPECT_FALSE(d.marks.markedV());
    EXPECT_EQ(numberKind(d.marks.kindCharacter()), 0);
    EXPECT_EQ(d.number.bytes(), std::string(19, '9'));

    // Answered and missed calls share one image. There are 100 answered records of 20 bytes from
    // offset 10, each holding a BCD calling number, a kind character and a called number. Missed
    // records start at 2010, and their calling number is plain text.
    ParamImage calls{};
    put(calls, 10 + 20 * 99, {0x86, 0x10, 0x12, 0x34, 0xFF});
    calls[20 + 20 * 99] = '0';
    putText(calls, 21 + 20 * 99, "123456789");
    putText(calls, 2010, "12345678901234567890");
    putText(calls, 2010 + 20 * 99, "5551234");
    const AnsweredCall a = readAnswered(calls, 100);
    // BCD reading stops at the first F nibble.
    EXPECT_EQ(a.callingNumber.bytes(), "86101234");
    EXPECT_EQ(a.kindCharacter, '0');
    EXPECT_EQ(a.calledNumber.bytes(), "123456789");
    EXPECT_EQ(readMissed(calls, 1).callingNumber.bytes(), "12345678901234567890");
    EXPECT_EQ(readMissed(calls, 100).callingNumber.bytes(), "5551234");
    EXPECT_EQ(readAnswered(calls, 1).callingNumber.bytes(), std::string(20, '0'));
}

}  // namespace
}  // namespace tq::records
