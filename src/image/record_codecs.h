#pragma once
// Raw field codecs of the record sectors 1 to 7: the phone book, the three message boxes and
// the three call lists. Texts are GBK bytes as stored, each taken up to its first zero byte.
#include <cstdint>

#include "image/param_image.h"
#include "text/gbk_text.h"

namespace tq::records {

inline constexpr int kPhoneBookPerSector = 50;  // sectors 1 and 2
inline constexpr int kMessages = 40;            // sectors 3, 4, 7
inline constexpr int kDialled = 200;            // sector 5
inline constexpr int kAnswered = 100;           // sector 6, first half
inline constexpr int kMissed = 100;             // sector 6, second half

// Number kind of a stored kind character: "0" individual (0), "1" group (1), anything else 2
// or more (taken as an unsigned byte).
inline std::uint8_t numberKind(std::uint8_t character) {
    return static_cast<std::uint8_t>(character - 0x30);
}

// The marks byte of an outbox message or a dialled call.
struct Marks {
    std::uint8_t byte = 0;
    bool markedV() const { return (byte & 0x80) != 0; }
    bool markedT() const { return (byte & 0x40) != 0; }  // dialled calls only
    std::uint8_t kindCharacter() const { return byte & 0x3F; }
};

struct PhoneBookEntry {
    GbkText name;    // 20 bytes
    GbkText number;  // 20 bytes
    GbkText remark;  // 40 bytes
};
// Entry k (1 to 50) of a phone-book sector.
PhoneBookEntry readPhoneBookEntry(const ParamImage& sector, int k);
void writePhoneBookEntry(ParamImage& sector, int k, const PhoneBookEntry& entry);

struct InboxMessage {
    GbkText callingNumber;  // decoded from packed BCD: digits only
    std::uint8_t kindCharacter = 0;
    GbkText calledNumber;
    GbkText text;
};
InboxMessage readInbox(const ParamImage& sector, int k);  // k 1 to 40

struct OutboxMessage {
    Marks marks;
    GbkText number;
    GbkText text;
};
OutboxMessage readOutbox(const ParamImage& sector, int k);  // k 1 to 40

struct DraftMessage {
    GbkText addressee;  // "#6*" and a group number, or the digits of an individual
    GbkText text;
};
DraftMessage readDraft(const ParamImage& sector, int k);  // k 1 to 40

struct DialledCall {
    Marks marks;
    GbkText number;
};
DialledCall readDialled(const ParamImage& sector, int k);  // k 1 to 200

struct AnsweredCall {
    GbkText callingNumber;  // decoded from packed BCD
    std::uint8_t kindCharacter = 0;
    GbkText calledNumber;
};
AnsweredCall readAnswered(const ParamImage& sector, int k);  // k 1 to 100

struct MissedCall {
    GbkText callingNumber;
};
MissedCall readMissed(const ParamImage& sector, int k);  // k 1 to 100

}  // namespace tq::records
