/*
 * Reads and writes the fixed-size records of sectors 1 to 7. Each record's byte offset comes from
 * its one-based index, and its text, packed BCD and single-byte fields are cut out of the sector
 * at fixed positions inside it. Only phone-book entries have a writer; every other record kind is
 * read only.
 */
#include "image/record_codecs.h"

#include "image/field_codes.h"

namespace tq::records {
namespace {

constexpr int kFirstRecord = 10;  // every record sector starts its records at byte 10

// Byte offset of record k (one-based) of the given size: for 80-byte records, k = 3 starts at 10 +
// 80 * 2 = 170.
int start(int k, int size, int base = kFirstRecord) { return base + size * (k - 1); }

GbkText textAt(const ParamImage& s, int offset, int width) {
    return GbkText(codes::getText(bytesAt(s, offset, width)));
}

// A packed BCD number always takes 10 bytes here, room for up to 20 digits.
GbkText bcdAt(const ParamImage& s, int offset) {
    return GbkText(codes::decodeBcd(bytesAt(s, offset, 10)));
}

}  // namespace

PhoneBookEntry readPhoneBookEntry(const ParamImage& s, int k) {
    const int at = start(k, 80);
    return {textAt(s, at, 20), textAt(s, at + 20, 20), textAt(s, at + 40, 40)};
}

void writePhoneBookEntry(ParamImage& s, int k, const PhoneBookEntry& entry) {
    const int at = start(k, 80);
    codes::putText(bytesAt(s, at, 20), entry.name.bytes());
    codes::putText(bytesAt(s, at + 20, 20), entry.number.bytes());
    codes::putText(bytesAt(s, at + 40, 40), entry.remark.bytes());
}

InboxMessage readInbox(const ParamImage& s, int k) {
    const int at = start(k, 100);
    return {bcdAt(s, at), s[static_cast<std::size_t>(at + 10)], textAt(s, at + 11, 9),
            textAt(s, at + 20, 80)};
}

OutboxMessage readOutbox(const ParamImage& s, int k) {
    const int at = start(k, 100);
    return {Marks{s[static_cast<std::size_t>(at)]}, textAt(s, at + 1, 19), textAt(s, at + 20, 80)};
}

DraftMessage readDraft(const ParamImage& s, int k) {
    const int at = start(k, 100);
    return {textAt(s, at, 20), textAt(s, at + 20, 80)};
}

DialledCall readDialled(const ParamImage& s, int k) {
    const int at = start(k, 20);
    return {Marks{s[static_cast<std::size_t>(at)]}, textAt(s, at + 1, 19)};
}

AnsweredCall readAnswered(const ParamImage& s, int k) {
    const int at = start(k, 20);
    return {bcdAt(s, at), s[static_cast<std::size_t>(at + 10)], textAt(s, at + 11, 9)};
}

// Missed calls begin at byte 2010, right after the 100 answered calls of 20 bytes that fill bytes
// 10 to 2009.
MissedCall readMissed(const ParamImage& s, int k) {
    return {textAt(s, start(k, 20, 2010), 20)};
}

}  // namespace tq::records
