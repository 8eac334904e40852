/*
 * Decodes terminal record sectors into the window's grids and builds phone book sectors back from
 * the grid. showRecordSector sends sectors 1 to 7 to one decoder per grid; each decoder writes one
 * row per record. Decoders name numbers through FindPhoneName, which reads the model's phone book
 * grid or its group fields at that moment. Showing sectors 1 and 2 first therefore lets the other
 * grids name numbers from the phone book just read. NumberValue reduces number text to its digits,
 * so leading spaces and zeros do not prevent a match.
 */
#include "programming/record_grids.h"

#include <algorithm>
#include <string>

#include "image/record_codecs.h"
#include "settings/settings_model.h"

namespace tq {
namespace {

using records::Marks;
using records::numberKind;

// FindPhoneName looks up group numbers in EGroup1 to EGroup32 and their names in EGrpName1 to
// EGrpName32.
constexpr int kGroups = 32;
constexpr int kPhoneBookRows = 100;
// A draft whose addressee starts with this prefix is looked up as a group number. The number is
// the text after the prefix.
constexpr std::string_view kGroupPrefix = "#6*";  // a draft addressed to a group
constexpr std::uint8_t kGroupKindCharacter = '1';

// Example: prefix "G" and k 5 give the row label "G5".
GbkText label(std::string_view prefix, int k) { return GbkText(std::string(prefix) + std::to_string(k)); }

// The row label of an inbox message or an answered call: "G" for a group call.
GbkText kindLabel(std::uint8_t kindCharacter, int k) {
    return label(kindCharacter == kGroupKindCharacter ? "G" : "", k);
}

// Outbox ("V") and dialled calls ("T" before "V"); "G" wins over both.
GbkText marksLabel(Marks m, int k, bool withT) {
    // The order below sets precedence: a group kind character wins, then T (only for dialled
    // calls), then V, and otherwise the bare row number.
    if (m.kindCharacter() == kGroupKindCharacter) return label("G", k);
    if (withT && m.markedT()) return label("T", k);
    if (m.markedV()) return label("V", k);
    return label("", k);
}

// A BCD number is shown only when its value is not 0.
NumberValue bcdValue(const GbkText& digits) { return plainNumberValue(digits.bytes()); }
// A number whose value is zero shows as an empty cell instead of its digits.
GbkText shownBcd(const GbkText& digits) { return bcdValue(digits).isZero() ? GbkText() : digits; }

// Sector 1 fills rows from 1 and sector 2 from 1 + kPhoneBookPerSector. Columns 1 to 3 hold name,
// number and remark.
void phoneBook(SettingsModel& m, const ParamImage& s, int firstRow) {
    for (int k = 1; k <= records::kPhoneBookPerSector; ++k) {
        const auto e = records::readPhoneBookEntry(s, k);
        const int row = firstRow + k - 1;
        m.setCell("SGPhoneBook", 1, row, e.name);
        m.setCell("SGPhoneBook", 2, row, e.number);
        m.setCell("SGPhoneBook", 3, row, e.remark);
    }
}

void inbox(SettingsModel& m, const ParamImage& s) {
    for (int k = 1; k <= records::kMessages; ++k) {
        const auto r = records::readInbox(s, k);
        m.setCell("SGInbox", 1, k, r.text);
        m.setCell("SGInbox", 2, k, shownBcd(r.callingNumber));
        // The calling number is matched by its BCD value, always against the phone book (kind 0).
        // The called number at column 5 uses the kind given by the record's kind character.
        m.setCell("SGInbox", 3, k, FindPhoneName(m, 0, bcdValue(r.callingNumber)));
        m.setCell("SGInbox", 4, k, r.calledNumber);
        m.setCell("SGInbox", 0, k, kindLabel(r.kindCharacter, k));
        m.setCell("SGInbox", 5, k,
                  FindPhoneName(m, numberKind(r.kindCharacter), testedNumberValue(r.calledNumber.bytes())));
    }
}

void outbox(SettingsModel& m, const ParamImage& s) {
    for (int k = 1; k <= records::kMessages; ++k) {
        const auto r = records::readOutbox(s, k);
        m.setCell("SGOutbox", 1, k, r.text);
        m.setCell("SGOutbox", 2, k, r.number);
        m.setCell("SGOutbox", 0, k, marksLabel(r.marks, k, false));
        m.setCell("SGOutbox", 3, k,
                  FindPhoneName(m, numberKind(r.marks.kindCharacter()), testedNumberValue(r.number.bytes())));
    }
}

void drafts(SettingsModel& m, const ParamImage& s) {
    for (int k = 1; k <= records::kMessages; ++k) {
        const auto r = records::readDraft(s, k);
        const std::string& to = r.addressee.bytes();
        m.setCell("SGDraft", 1, k, r.text);
        m.setCell("SGDraft", 2, k, r.addressee);
        m.setCell("SGDraft", 3, k,
                  to.starts_with(kGroupPrefix)
                      ? FindPhoneName(m, 1, plainNumberValue(std::string_view(to).substr(kGroupPrefix.size())))
                      : FindPhoneName(m, 0, testedNumberValue(to)));
    }
}

void dialled(SettingsModel& m, const ParamImage& s) {
    for (int k = 1; k <= records::kDialled; ++k) {
        const auto r = records::readDialled(s, k);
        m.setCell("SGCallOut", 1, k, r.number);
        // Unlike the outbox, dialled calls may carry the T label.
        m.setCell("SGCallOut", 0, k, marksLabel(r.marks, k, true));
        m.setCell("SGCallOut", 2, k,
                  FindPhoneName(m, numberKind(r.marks.kindCharacter()), testedNumberValue(r.number.bytes())));
    }
}

// Sector 6 holds the answered calls, then the missed ones.
void answeredAndMissed(SettingsModel& m, const ParamImage& s) {
    for (int k = 1; k <= records::kAnswered; ++k) {
        const auto r = records::readAnswered(s, k);
        m.setCell("SGCallIn", 1, k, shownBcd(r.callingNumber));
        m.setCell("SGCallIn", 2, k, FindPhoneName(m, 0, bcdValue(r.callingNumber)));
        m.setCell("SGCallIn", 3, k, r.calledNumber);
        m.setCell("SGCallIn", 0, k, kindLabel(r.kindCharacter, k));
        m.setCell("SGCallIn", 4, k,
                  FindPhoneName(m, numberKind(r.kindCharacter), testedNumberValue(r.calledNumber.bytes())));
    }
    for (int k = 1; k <= records::kMissed; ++k) {
        const auto r = records::readMissed(s, k);
        m.setCell("SGNR_Call", 1, k, r.callingNumber);
        // The missed calling number is matched by its plain value, without the eight-digit test
        // that called numbers go through.
        m.setCell("SGNR_Call", 2, k, FindPhoneName(m, 0, plainNumberValue(r.callingNumber.bytes())));
    }
}

}  // namespace

// Skips leading blanks (space and \t to \r), an optional sign and leading zeros, then keeps digits
// up to the first non-digit. Example: "  -0042x" gives "-42". "000" and "-0" keep no digits, the
// same as text with no number in it.
NumberValue NumberValue::of(std::string_view text) {
    auto isDigit = [](char c) { return c >= '0' && c <= '9'; };
    std::size_t i = 0;
    while (i < text.size() && (text[i] == ' ' || (text[i] >= '\t' && text[i] <= '\r'))) ++i;
    const bool negative = i < text.size() && text[i] == '-';
    if (i < text.size() && (text[i] == '-' || text[i] == '+')) ++i;
    while (i < text.size() && text[i] == '0') ++i;
    std::size_t end = i;
    while (end < text.size() && isDigit(text[end])) ++end;
    NumberValue v;
    if (end > i) v.digits_ = (negative ? "-" : "") + std::string(text.substr(i, end - i));
    return v;
}

NumberValue testedNumberValue(std::string_view text) {
    const std::string_view head = text.substr(0, 8);
    // Only the first eight characters must be digits: "12345678AB" passes, and "1234567A9" gives
    // an empty value. Shorter text is tested whole.
    if (!std::all_of(head.begin(), head.end(), [](char c) { return c >= '0' && c <= '9'; })) return {};
    return plainNumberValue(text);
}

GbkText FindPhoneName(const SettingsModel& model, std::uint8_t kind, const NumberValue& value) {
    // A zero value, or a kind of 2 or more, finds no name.
    if (value.isZero() || kind >= 2) return {};
    if (kind == 0) {
        // The first phone book row whose number has the same value wins, so a later duplicate is
        // never named.
        for (int row = 1; row <= kPhoneBookRows; ++row)
            if (plainNumberValue(model.cell("SGPhoneBook", 2, row).bytes()) == value)
                return model.cell("SGPhoneBook", 1, row).cut(20);
        return {};
    }
    for (int n = 1; n <= kGroups; ++n) {
        const std::string index = std::to_string(n);
        if (plainNumberValue(model.text("EGroup" + index).bytes()) != value) continue;
        const GbkText name = model.text("EGrpName" + index);
        // A matching group with no name gets a label made from its index instead.
        return name.empty() ? toGbk("第" + index + "组组呼") : name.cut(16);
    }
    return {};
}

void showRecordSector(SettingsModel& model, int sector, const ParamImage& bytes) {
    // Sector 0 and numbers outside 1 to 7 change nothing here.
    switch (sector) {
        case 1: phoneBook(model, bytes, 1); break;
        case 2: phoneBook(model, bytes, 1 + records::kPhoneBookPerSector); break;
        case 3: inbox(model, bytes); break;
        case 4: outbox(model, bytes); break;
        case 5: dialled(model, bytes); break;
        case 6: answeredAndMissed(model, bytes); break;
        case 7: drafts(model, bytes); break;
        default: break;
    }
}

ParamImage phoneBookSector(const SettingsModel& model, int sector) {
    // The sector starts zeroed, so bytes that no entry writes stay 0. It maps rows to entries the
    // same way phoneBook maps them back.
    ParamImage bytes{};
    const int firstRow = 1 + (sector - 1) * records::kPhoneBookPerSector;
    for (int k = 1; k <= records::kPhoneBookPerSector; ++k) {
        const int row = firstRow + k - 1;
        records::writePhoneBookEntry(bytes, k,
                                     {model.cell("SGPhoneBook", 1, row), model.cell("SGPhoneBook", 2, row),
                                      model.cell("SGPhoneBook", 3, row)});
    }
    return bytes;
}

}  // namespace tq
