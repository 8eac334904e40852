/*
 * Builds a fixed eight-sector terminal memory from constant tables. Sector 0 comes from a filled
 * SettingsModel passed to the sector-0 encoder, so its layout follows that encoder. The record
 * sectors are written byte by byte at fixed offsets through putText (GBK text) and putBcd (packed
 * digits). Each builder starts from an all-zero ParamImage, so any byte no record reaches stays
 * zero.
 */
#include "programming/demo_memory.h"

#include <string>

#include "image/field_codes.h"
#include "image/record_codecs.h"
#include "image/sector0_codec.h"
#include "settings/settings_model.h"
#include "text/gbk_text.h"

namespace tq {
namespace {

struct Channel {
    const char* tx;  // 100 Hz units
    const char* rx;
    const char* name;
    int subAudio;  // item of the sub-audio list
    int mode;      // CB_valid item
    const char* colour;
    bool analog, scan;
};

// These fill channel slots 1 to 8 of the 32. Rows with analog set carry a sub-audio item and an
// empty colour text; the others carry a colour text and sub-audio item 0.
constexpr Channel kChannels[] = {
    {"4301250", "4301250", "调度一", 0, 0, "1", false, true},
    {"4301500", "4301500", "调度二", 0, 0, "1", false, true},
    {"4302000", "4352000", "中继台", 0, 0, "3", false, true},
    {"4305000", "4305000", "车队", 14, 0, "", true, true},
    {"4306250", "4306250", "保安", 22, 0, "", true, false},
    {"4310000", "4310000", "维修", 60, 2, "", true, false},
    {"4318750", "4318750", "应急", 0, 0, "7", false, true},
    {"4320000", "4320000", "备用", 0, 3, "0", false, false},
};

struct Group {
    const char* number;  // plain scheme
    const char* name;
};

constexpr Group kGroups[] = {
    {"0001201", "调度中心"}, {"0001202", "车队"}, {"0001203", ""}, {"0001204", "保安部"},
    {"0001205", "维修组"},   {"0001206", "应急"},
};

struct Contact {
    const char* name;
    const char* number;
    const char* remark;
};

constexpr Contact kPhoneBook[] = {
    {"张伟", "1201001", "调度主任"}, {"王芳", "1201002", "值班"},   {"李强", "1202011", "一号车"},
    {"刘洋", "1202012", "二号车"},   {"陈静", "1204020", "门岗"},   {"杨磊", "1205031", "电工"},
    {"赵敏", "1205032", "机修"},     {"黄勇", "13800138000", "外线"}, {"周杰", "1206001", "应急队长"},
    {"吴娜", "1201003", ""},
};

// Records are written raw, by their offsets in the record sectors.
void putText(ParamImage& s, int offset, int width, const std::string& utf8) {
    // The text is converted to GBK first, so width bounds GBK bytes, not UTF-8 ones.
    codes::putText(bytesAt(s, offset, width), toGbk(utf8).bytes());
}

// Packs up to 20 digits two per byte, high nibble first, into a 10-byte field preset to 0xFF. An
// odd count leaves 0xF in the last low nibble: "1201002" becomes 12 01 00 2F followed by six 0xFF
// bytes.
void putBcd(ParamImage& s, int offset, std::string_view digits) {
    auto field = bytesAt(s, offset, 10);
    std::fill(field.begin(), field.end(), 0xFF);
    for (std::size_t i = 0; i < digits.size() && i < 20; ++i) {
        const auto d = static_cast<std::uint8_t>(digits[i] - '0');
        auto& b = field[i / 2];
        b = i % 2 == 0 ? static_cast<std::uint8_t>((d << 4) | 0x0F) : static_cast<std::uint8_t>((b & 0xF0) | d);
    }
}

ParamImage settingsSector() {
    SettingsModel m;
    m.setText("Euser_id", gbk("1201001"));
    m.setText("E_username", gbk("调度主任"));
    m.setText("E_start", gbk("欢迎使用"));
    m.setText("IndStart", gbk("1201001"));
    m.setText("IndEnd", gbk("1209999"));
    m.setValue("CB_SMess", 0);
    m.setText("GrpStart", gbk("0001201"));
    m.setText("GrpEnd", gbk("0001299"));
    for (int n = 1; n <= 32; ++n) {
        const std::string i = std::to_string(n);
        const bool used = n <= static_cast<int>(std::size(kChannels));
        // An unused slot still binds c to entry 0 so the reference is valid. Every field c feeds
        // is replaced by an empty or zero value when used is false.
        const Channel& c = kChannels[used ? n - 1 : 0];
        m.setText("Efreq" + i, gbk(used ? c.tx : ""));
        m.setText("ERfreq" + i, gbk(used ? c.rx : ""));
        m.setText("EChName" + i, gbk(used ? c.name : ""));
        m.setValue("CB_CH" + i, used ? c.subAudio : 0);
        m.setValue("CB_valid" + i, used ? c.mode : 0);
        m.setText("E_CC" + i, gbk(used ? c.colour : ""));
        m.setChecked("CB_A" + i, used && c.analog);
        m.setChecked("CB_scan" + i, used && c.scan);
        m.setChecked("CB_show" + i, used);
        const bool group = n <= static_cast<int>(std::size(kGroups));
        m.setText("EGroup" + i, gbk(group ? kGroups[n - 1].number : ""));
        m.setText("EGrpName" + i, gbk(group ? kGroups[n - 1].name : ""));
        m.setText("EHGrp" + i, gbk(n == 1 ? "0001299" : ""));
    }
    m.setText("E_alarm", gbk("1201001"));
    m.setText("MAutoAMess", gbk("正在开车，稍后回复"));
    const char* quick[] = {"收到", "马上到", "请回电", "正在处理", "已完成"};
    for (int i = 0; i < 5; ++i) m.setText("EKText" + std::to_string(i), gbk(quick[i]));
    for (const char* menu : {"CB_PhoneBook", "CB_Mess", "CB_CallRec", "CB_Power", "CB_CHSelect", "CB_GroupS",
                             "CBKeyTone", "CB_Ring", "CB_Scan", "CB_KeyLockS", "CB_Info", "CB_SideKeyS"})
        m.setChecked(menu, true);

    ParamImage s{};
    StatusCopy status;
    // The time is passed as a constant rather than read from the clock, and the status copy is
    // discarded.
    encodeSector0(m, s, status, EncodeOptions{.calibration = true, .now = LocalTime{2026, 12, 1, 9, 30}});
    return s;
}

// Only sector 1 receives entries. Any other sector number, such as the 2 that demoMemory passes,
// gives an all-zero sector.
ParamImage demoPhoneBook(int sector) {
    ParamImage s{};
    if (sector != 1) return s;
    int k = 1;
    for (const Contact& c : kPhoneBook)
        records::writePhoneBookEntry(s, k++, {toGbk(c.name), toGbk(c.number), toGbk(c.remark)});
    return s;
}

struct Message {
    const char* from;   // calling number (inbox) or addressee
    char kind;          // '0' individual, '1' group
    const char* to;     // called number (inbox)
    const char* text;
};

// Each inbox record is 100 bytes long, starting at offset 10. It holds the sender as BCD in 10
// bytes, the kind as the character '0' or '1' at +10, the called number as 9 bytes of text at +11,
// and the message as 80 bytes at +20.
ParamImage inbox() {
    const Message messages[] = {
        {"1201002", '0', "1201001", "三号门有车辆需要登记"},
        {"1202011", '1', "1202", "车队全体注意，十点集合"},
        {"13800138000", '0', "1201001", "明天的会议改到下午两点"},
        {"1205031", '1', "1205", "配电室检修完毕"},
        {"1299999", '0', "1201001", "请回电"},
    };
    ParamImage s{};
    int at = 10;
    for (const Message& m : messages) {
        putBcd(s, at, m.from);
        s[static_cast<std::size_t>(at + 10)] = static_cast<std::uint8_t>(m.kind);
        putText(s, at + 11, 9, m.to);
        putText(s, at + 20, 80, m.text);
        at += 100;
    }
    return s;
}

// Outbox records keep the inbox's 100-byte spacing from offset 10. Each starts with a marks byte,
// followed by the addressee as 19 bytes of text; the Message's kind and to fields are not written.
ParamImage outbox() {
    const std::pair<std::uint8_t, Message> messages[] = {
        {0x30, {"1201002", 0, "", "收到，马上处理"}},
        {0x31, {"1202", 0, "", "全体车辆回场"}},
        {0xB0, {"1205032", 0, "", "请到二号车间"}},
    };
    ParamImage s{};
    int at = 10;
    for (const auto& [marks, m] : messages) {
        s[static_cast<std::size_t>(at)] = marks;
        putText(s, at + 1, 19, m.from);
        putText(s, at + 20, 80, m.text);
        at += 100;
    }
    return s;
}

// Drafts hold the addressee as 20 bytes of text at the start of each 100-byte record, with no
// marks byte.
ParamImage drafts() {
    const Message messages[] = {{"#6*1206", 0, "", "应急演练通知"}, {"1202012", 0, "", "下午去加油"}};
    ParamImage s{};
    int at = 10;
    for (const Message& m : messages) {
        putText(s, at, 20, m.from);
        putText(s, at + 20, 80, m.text);
        at += 100;
    }
    return s;
}

// Dialled calls are 20-byte records from offset 10: a marks byte, then the number as 19 bytes of
// text.
ParamImage dialled() {
    const std::pair<std::uint8_t, const char*> calls[] = {
        {0x30, "1201002"}, {0x31, "1202"}, {0x70, "13800138000"}, {0xB0, "1204020"},
        {0x30, "1205031"}, {0x31, "1206"}, {0x30, "1201003"},
    };
    ParamImage s{};
    int at = 10;
    for (const auto& [marks, number] : calls) {
        s[static_cast<std::size_t>(at)] = marks;
        putText(s, at + 1, 19, number);
        at += 20;
    }
    return s;
}

// Answered calls use the inbox record's first 20 bytes (BCD sender, kind, called number) as
// 20-byte records from offset 10. Missed calls are plain 20-byte number texts from offset 2010.
ParamImage callLists() {
    const Message answered[] = {
        {"1201002", '0', "1201001", ""}, {"1202011", '1', "1202", ""}, {"13800138000", '0', "1201001", ""},
        {"1206001", '1', "1206", ""},
    };
    const char* missed[] = {"1204020", "1205032", "13912345678"};
    ParamImage s{};
    int at = 10;
    for (const Message& m : answered) {
        putBcd(s, at, m.from);
        s[static_cast<std::size_t>(at + 10)] = static_cast<std::uint8_t>(m.kind);
        putText(s, at + 11, 9, m.to);
        at += 20;
    }
    at = 2010;
    for (const char* number : missed) {
        putText(s, at, 20, number);
        at += 20;
    }
    return s;
}

}  // namespace

// The order of this list fixes which builder fills which sector, so swapping two entries moves
// their records to other sectors.
TerminalMemory demoMemory() {
    return {settingsSector(), demoPhoneBook(1), demoPhoneBook(2), inbox(),
            outbox(),         dialled(),          callLists(),        drafts()};
}

std::string demoVersion() { return toGbk("TQ350 模拟终端 V2.31").bytes(); }

}  // namespace tq
