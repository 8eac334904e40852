/*
 * Moves sector 0 to and from the settings model by walking the layout table member by member.
 * Decoding takes each field's raw number (masked bits shifted down, or the whole field read
 * big-endian) and stores it as a value or as a text setting. Encoding does the reverse and merges
 * bit fields into their byte. The seven status bytes go through the StatusCopy, so a write edits
 * the copy and stores it into the sector once, at the end.
 */
#include "image/sector0_codec.h"

#include <bit>
#include <cstdint>
#include <span>
#include <string>

#include "image/field_codes.h"
#include "image/sector0_layout.h"
#include "settings/settings_model.h"

namespace tq {
namespace {

using layout::Code;
using layout::Field;

// Position of the mask's lowest set bit: 0xC0 gives 6, so the masked bits are shifted down by 6.
int shiftOf(std::uint8_t mask) { return std::countr_zero(static_cast<unsigned>(mask)); }

void decodeField(const Field& f, int index, const ParamImage& sector, SettingsModel& model) {
    if (f.isClock()) return;
    const std::string name = f.memberName(index);
    auto bytes = bytesAt(sector, f.offsetOf(index), f.width);
    // Example: mask 0xC0 over byte 0x9A gives (0x9A & 0xC0) >> 6 = 2.
    const std::uint32_t raw =
        f.mask != 0 ? (bytes[0] & f.mask) >> shiftOf(f.mask) : codes::getBigEndian(bytes);
    auto show = [&](std::string text) { model.setText(name, GbkText(std::move(text))); };

    switch (f.code) {
        case Code::Value: {
            int v = static_cast<int>(raw);
            // Inverted check boxes store 1 for unchecked, so any nonzero stored value decodes to 0
            // and 0 decodes to 1.
            model.setValue(name, f.inverted ? (v == 0 ? 1 : 0) : v);
            break;
        }
        case Code::Frequency: show(codes::decodeFrequency(raw, true)); break;
        case Code::FrequencyPoint: show(codes::decodeFrequency(raw, false)); break;
        case Code::Individual: show(codes::decodeIndividual(raw)); break;
        case Code::Group:
            // The scheme comes from CB_SMess as decoded so far, which is why that row precedes
            // every group number in the table.
            show(codes::decodeGroup(raw, codes::schemeOfIndex(model.value("CB_SMess"))));
            break;
        case Code::Tone: show(codes::decodeTone(static_cast<std::uint16_t>(raw))); break;
        case Code::Dcs: show(codes::decodeDcs(static_cast<std::uint16_t>(raw))); break;
        case Code::Colour: show(codes::decodeColour(static_cast<std::uint8_t>(raw))); break;
        case Code::Number16: show(codes::decodeNumber16(static_cast<std::uint16_t>(raw))); break;
        case Code::Text: show(codes::getText(bytes)); break;
        default: break;
    }
}

std::uint32_t codeOf(const Field& f, const std::string& name, const SettingsModel& model,
                     codes::GroupScheme scheme, const LocalTime& now) {
    auto digits = [&] { return model.text(name).bytes(); };
    switch (f.code) {
        case Code::Value: {
            int v = model.value(name);
            if (f.inverted) v = v == 0 ? 1 : 0;
            return static_cast<std::uint32_t>(v);
        }
        case Code::Frequency:
        case Code::FrequencyPoint: return codes::encodeFrequency(digits());
        case Code::Individual: return codes::encodeIndividual(digits());
        case Code::Group: return codes::encodeGroup(digits(), scheme);
        case Code::Tone: return codes::encodeTone(digits());
        case Code::Dcs: return codes::encodeDcs(digits());
        case Code::Colour: return codes::encodeColour(digits());
        case Code::Number16: return codes::encodeNumber16(digits());
        case Code::Year: return static_cast<std::uint32_t>(now.year);
        case Code::Month: return static_cast<std::uint32_t>(now.month);
        case Code::Day: return static_cast<std::uint32_t>(now.day);
        case Code::Hour: return static_cast<std::uint32_t>(now.hour);
        case Code::Minute: return static_cast<std::uint32_t>(now.minute);
        case Code::Text: break;
    }
    // Text fields are written with putText in encodeSector0 before codeOf is reached, so they fall
    // through to 0.
    return 0;
}

}  // namespace

void decodeSector0(const ParamImage& sector, SettingsModel& model, StatusCopy& status) {
    status.takeFrom(sector);
    layout::forEachMember(layout::sector0Fields(), [&](const Field& f, int index) {
        decodeField(f, index, sector, model);
    });
}

void encodeSector0(const SettingsModel& model, ParamImage& sector, StatusCopy& status,
                   const EncodeOptions& options) {
    // One scheme for every group number of this write.
    const codes::GroupScheme scheme = codes::schemeOfIndex(model.value("CB_SMess"));

    layout::forEachMember(layout::sector0Fields(), [&](const Field& f, int index) {
        // Calibration rows are skipped unless requested; clock rows have no setting and pass the
        // lookup check, so every write stamps the time.
        if (f.calibration && !options.calibration) return;
        const std::string name = f.memberName(index);
        if (!f.isClock() && model.find(name) == nullptr) return;  // not a setting: left alone

        // Status bytes are built in the copy and stored from it at the end.
        const int offset = f.offsetOf(index);
        std::uint8_t* copy = status.at(offset);
        // A field at a status byte offset is redirected to its one-byte copy instead of the
        // sector.
        std::span<std::uint8_t> bytes =
            copy != nullptr ? std::span<std::uint8_t>(copy, 1) : bytesAt(sector, offset, f.width);

        if (f.code == Code::Text) {
            codes::putText(bytes, model.text(name).bytes());
            return;
        }
        const std::uint32_t code = codeOf(f, name, model, scheme, options.now);
        if (f.mask != 0) {
            const auto placed = static_cast<std::uint8_t>((code << shiftOf(f.mask)) & f.mask);
            // Only the mask's bits change: code 2 under mask 0xC0 becomes 0x80 combined with the
            // byte's other six bits, and code bits wider than the mask are dropped.
            bytes[0] = static_cast<std::uint8_t>((bytes[0] & ~f.mask) | placed);
        } else {
            codes::putBigEndian(bytes, code);
        }
    });
    // Must run after the loop, or this call's edits to the copy would never reach the sector.
    status.storeInto(sector);
}

}  // namespace tq
