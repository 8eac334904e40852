/*
 * Checks the sector-0 field table against the settings model and the encoder. Each test walks the
 * table with layout::forEachMember, which calls back once per member with its Field and index;
 * memberName and offsetOf turn that index into a setting name and a byte offset. The tests require
 * that every non-clock member names a setting of a matching kind, that no member leaves the sector
 * or claims another's bit, and that record families end on fixed boundaries. They also require
 * that changing one setting and re-encoding with encodeSector0 alters only that member's bytes and
 * mask bits.
 */
#include <gtest/gtest.h>

#include <array>
#include <bit>
#include <bitset>
#include <map>
#include <string>
#include <vector>

#include "image/param_image.h"
#include "image/sector0_codec.h"
#include "image/sector0_layout.h"
#include "image/status_copy.h"
#include "settings/settings_model.h"

namespace tq {
namespace {

using layout::Code;
using layout::Field;

// A mask of 0 means the field owns whole bytes, so it stands for all eight bits: mask 0x30 yields
// 0x30, mask 0 yields 0xFF.
std::uint8_t maskOf(const Field& f) { return f.mask != 0 ? f.mask : 0xFF; }

TEST(Sector0Layout, EveryFieldNamesASettingOfTheRightKind) {
    SettingsModel model;
    layout::forEachMember(layout::sector0Fields(), [&](const Field& f, int index) {
        // The clock member has no setting behind it, so it is skipped here and in the change test
        // below.
        if (f.isClock()) return;
        const std::string name = f.memberName(index);
        const SettingDef* def = model.find(name);
        ASSERT_NE(def, nullptr) << name;
        // Any code other than Code::Value stores characters, so it must be backed by a text or
        // memo setting.
        const bool textual = f.code != Code::Value;
        if (textual) {
            EXPECT_TRUE(def->kind == Kind::Text || def->kind == Kind::Memo) << name;
        } else {
            EXPECT_TRUE(def->kind == Kind::Spin || def->kind == Kind::List ||
                        def->kind == Kind::Track || def->kind == Kind::Check)
                << name;
        }
        if (f.code == Code::Value && f.mask != 0 && def->kind == Kind::List) {
            // A list in a bit field holds every item index.
            const int bitsWide = std::popcount(static_cast<unsigned>(f.mask));
            // popcount counts the mask's bits, so mask 0x0C gives 2 bits and room for at most 4
            // item indexes; items is dereferenced, so a List setting here must have its items.
            EXPECT_LE(static_cast<int>(def->items->size()), 1 << bitsWide) << name;
        }
    });
}

TEST(Sector0Layout, FieldsStayInsideTheSectorAndShareNoBit) {
    // One flag per bit of the sector; owner maps the same position to the member that took it, so
    // a clash can name both members.
    std::bitset<kSectorSize * 8> used;
    std::map<int, std::string> owner;
    layout::forEachMember(layout::sector0Fields(), [&](const Field& f, int index) {
        // The clock has no member name, so it is reported as "time".
        const std::string name = f.isClock() ? "time" : f.memberName(index);
        const int at = f.offsetOf(index);
        ASSERT_GE(at, 0) << name;
        ASSERT_LE(at + f.width, static_cast<int>(kSectorSize)) << name;
        if (f.mask != 0) {
            // A masked field must be one byte wide, since a mask covers only eight bits.
            EXPECT_EQ(f.width, 1) << name;
        }
        for (int b = 0; b < f.width; ++b) {
            for (int bit = 0; bit < 8; ++bit) {
                if ((maskOf(f) & (1 << bit)) == 0) continue;
                // A bit's position counts bits from the sector start: byte 77, bit 3 gives 77 * 8
                // + 3 = 619.
                const std::size_t pos = static_cast<std::size_t>((at + b) * 8 + bit);
                EXPECT_FALSE(used[pos]) << name << " shares byte " << at + b << " bit " << bit
                                        << " with " << owner[(at + b) * 8 + bit];
                used[pos] = true;
                owner[(at + b) * 8 + bit] = name;
            }
        }
    });
}

TEST(Sector0Layout, FamiliesEndWhereTheirBlocksEnd) {
    std::map<std::string, const Field*> byName;
    for (const Field& f : layout::sector0Fields()) byName[std::string(f.name)] = &f;
    auto end = [&](const char* prefix) {
        const Field& f = *byName.at(prefix);
        // One past the last member's bytes; the last index is first + count - 1.
        return f.offsetOf(f.first + f.count - 1) + f.width;
    };
    // Channel records run 76..907, group records 908..1547, hidden groups 1548..1643.
    EXPECT_EQ(byName.at("Efreq")->offsetOf(32) + 26, 908);
    EXPECT_EQ(end("CB_OVCM"), 908);
    EXPECT_EQ(end("EGrpName"), 1548);
    EXPECT_EQ(end("EHGrp"), 1644);
    EXPECT_EQ(end("EKText"), 2037);
    EXPECT_EQ(end("E_rxf"), 1845);
    EXPECT_EQ(end("CE_hp"), 1875);

    // Rows filled member by member have the same members.
    const auto& t = layout::sector0Fields();
    for (std::size_t i = 1; i < t.size(); ++i) {
        // Rows sharing a non-zero group are filled together member by member, so they must cover
        // the same index range.
        if (t[i].group != 0 && t[i].group == t[i - 1].group) {
            EXPECT_EQ(t[i].first, t[i - 1].first) << t[i].name;
            EXPECT_EQ(t[i].count, t[i - 1].count) << t[i].name;
        }
    }
}

// A text or value for `name` that differs from what the model holds now.
void changeSetting(SettingsModel& model, const Field& f, const std::string& name) {
    // find is dereferenced, so name must be a known setting, which the first test checks for every
    // member.
    const SettingDef& def = *model.find(name);
    if (f.code == Code::Value) {
        const int now = model.value(name);
        int other = 0;
        switch (def.kind) {
            // A check box flips between 0 and 1.
            case Kind::Check: other = now == 0 ? 1 : 0; break;
            case Kind::List: {
                // Stays in the mixed scheme for CB_SMess, so group numbers keep their codes.
                const int last = static_cast<int>(def.items->size()) - 1;
                // Moves one item up, or one down from the last item: with 3 items, 0 becomes 1 and
                // 2 becomes 1.
                other = now >= last ? now - 1 : now + 1;
                break;
            }
            // Spin and track values jump to the far end of their range, so the value changes
            // whenever min and max differ.
            default: other = now == def.max ? def.min : def.max; break;
        }
        model.setValue(name, other);
        return;
    }
    // The first candidate whose bytes differ from the current text is taken; with three distinct
    // candidates one always differs.
    for (const char* candidate : {"4000125", "12", "ABC"}) {
        if (model.text(name).bytes() != candidate) {
            model.setText(name, GbkText(candidate));
            return;
        }
    }
}

TEST(Sector0Layout, ChangingOneSettingChangesOnlyItsOwnBits) {
    ParamImage base{};
    // A repeating non-zero pattern in the bytes the encoder leaves alone, so only bytes the
    // encoder actually writes show as changed; byte 1 holds 48.
    for (std::size_t i = 0; i < base.size(); ++i) base[i] = static_cast<std::uint8_t>(i * 37 + 11);
    // The same calibration flag and fixed time go into every encoding, so the clock bytes never
    // differ between runs.
    const EncodeOptions options{.calibration = true, .now = {2024, 3, 5, 14, 7}};
    // Base and changed models both start with CB_SMess at 1, so the one changed setting is their
    // only difference.
    auto start = [](SettingsModel& m) { m.setValue("CB_SMess", 1); };
    SettingsModel model;
    start(model);
    StatusCopy baseCopy;
    encodeSector0(model, base, baseCopy, options);

    layout::forEachMember(layout::sector0Fields(), [&](const Field& f, int index) {
        if (f.isClock()) return;
        const std::string name = f.memberName(index);
        SettingsModel changed;
        start(changed);
        changeSetting(changed, f, name);
        // Each member starts from the already-encoded base image, so every difference is measured
        // against one reference.
        ParamImage sector = base;
        StatusCopy copy;
        encodeSector0(changed, sector, copy, options);
        bool own = false;
        for (int i = 0; i < static_cast<int>(kSectorSize); ++i) {
            const auto diff = static_cast<std::uint8_t>(sector[static_cast<std::size_t>(i)] ^
                                                        base[static_cast<std::size_t>(i)]);
            if (diff == 0) continue;
            const int at = f.offsetOf(index);
            // A changed byte is the member's own only if it lies within the member's width and
            // every flipped bit lies inside its mask.
            const bool inside = i >= at && i < at + f.width && (diff & ~maskOf(f)) == 0;
            EXPECT_TRUE(inside) << name << " changed byte " << i;
            own = own || inside;
        }
        // own fails the member whose change never reached the image.
        EXPECT_TRUE(own) << name << " changed nothing";
    });
}

}  // namespace
}  // namespace tq
