/*
 * Tests loadParamFile and saveParamFile, which move the settings of a SettingsModel to and from
 * the [TQ350] section of an INI file of GBK text, talking to the user through a RecordingShell
 * that hands out queued file names and answers and records every message. Each fixture test works
 * in its own temporary folder, and save() and load() queue the chosen name first because each
 * operation takes it from shell.files. Loading reads keys by kind under the AppState bulk-update
 * flag, taking test-page keys only when that page is unlocked and shown. Saving keeps the file's
 * foreign lines, refuses values the file cannot hold, and leaves the old file as it was on any
 * failure.
 */
#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "paramfile/param_file_ops.h"
#include "paramfile/param_keys.h"
#include "paramfile/param_paths.h"
#include "paramfile/param_values.h"
#include "settings/app_state.h"
#include "settings/settings_model.h"
#include "shell/recording_shell.h"

namespace tq {
namespace {

namespace fs = std::filesystem;

// Reads the bytes unchanged in binary mode, so CRLF pairs and GBK bytes survive for comparison.
std::string readAll(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
}

// Writes the bytes as given, replacing any earlier content.
void writeAll(const std::string& path, const std::string& bytes) {
    std::ofstream(path, std::ios::binary) << bytes;
}

// keyValue() gives the key's value as the file would hold it; "?" stands for no value, so a
// missing one still compares as a string.
std::string valueOf(const SettingsModel& m, const ParamKey& k) { return keyValue(m, k).value_or("?"); }

// The name must be in the key list, as the found element is dereferenced with no check for the
// end.
const ParamKey& keyNamed(std::string_view name) {
    const auto& keys = paramKeys();
    return *std::find_if(keys.begin(), keys.end(), [&](const ParamKey& k) { return k.key == name; });
}

// Every setting of the key list away from both its start-up value and its value for an absent
// key, so that a key lost or read from the wrong place shows.
void makeEverySettingDiffer(SettingsModel& m) {
    // i numbers the keys from 1, so each text, memo and cell gets a value no other key has.
    int i = 0;
    for (const ParamKey& k : paramKeys()) {
        ++i;
        const SettingDef* d = m.find(k.setting, k.kind);
        const std::string n = std::to_string(i);
        switch (k.kind) {
            case Kind::Text: m.setText(k.setting, toGbk("值" + n)); break;
            // Memos get two lines so that the multi-line write is exercised.
            case Kind::Memo: m.setText(k.setting, toGbk("第一行" + n + "\r\nsecond line")); break;
            case Kind::Grid: m.setCell(k.setting, k.column, k.row, toGbk("格" + n)); break;
            // A box is set on unless its absent value is "1", so it differs from what an absent
            // key gives.
            case Kind::Check: m.setChecked(k.setting, k.absent != "1"); break;
            case Kind::Spin:
            case Kind::Track:
            case Kind::List:
            case Kind::Radio: {
                // A list's range is its item indices, 0 to the item count less one; other kinds
                // use the setting's own min and max.
                int lo = k.kind == Kind::List ? 0 : d->min;
                int hi = k.kind == Kind::List ? static_cast<int>(d->items->size()) - 1 : d->max;
                // The absent value is clamped into the same range before it is compared.
                int absent = std::clamp(leadingInt(k.absent), lo, hi);
                // The first of hi, lo and lo+1 that is neither the absent value nor the current
                // one is set: for lo 0, hi 10, absent 10 and current 5, hi is skipped and 0 is
                // taken.
                for (int v : {hi, lo, lo + 1})
                    if (v != absent && v != m.value(k.setting)) {
                        m.setValue(k.setting, v);
                        break;
                    }
                break;
            }
        }
    }
}

class ParamFileTest : public ::testing::Test {
protected:
    // mkdtemp replaces the XXXXXX in place, so pattern then holds the new folder's name.
    void SetUp() override {
        char pattern[] = "/tmp/tq350-paramfile-XXXXXX";
        ASSERT_NE(::mkdtemp(pattern), nullptr);
        dir = pattern;
    }
    void TearDown() override {
        // Owner rights are restored first because one test leaves the folder read-only, which
        // would stop remove_all.
        fs::permissions(dir, fs::perms::owner_all);
        fs::remove_all(dir);
    }

    std::string at(const std::string& name) const { return dir + "/" + name; }

    // The shell's file dialog answers with the queued name; the outcome returned is the save's
    // own.
    FileOutcome save(SettingsModel& m, const std::string& chosen) {
        shell.files.push_back(chosen);
        return saveParamFile(m, shell);
    }
    // The test page counts as shown only with both the unlock flag and the Test page, so
    // onTestPage sets both together.
    FileOutcome load(SettingsModel& m, const std::string& chosen, bool onTestPage = true) {
        shell.files.push_back(chosen);
        state.testUnlocked = onTestPage;
        shell.page = onTestPage ? Page::Test : Page::Value;
        return loadParamFile(m, state, shell);
    }

    std::string dir;
    RecordingShell shell;
    AppState state;
};

TEST_F(ParamFileTest, SaveThenLoadRestoresEverySetting) {
    SettingsModel saved;
    makeEverySettingDiffer(saved);
    // A name wrapped in quotes shows the reader stripping one pair on load.
    saved.setText("EChName7", toGbk("\"引号\""));
    // Saved under a name with no extension, the file lands at all.ini, which the load then names
    // directly.
    ASSERT_EQ(save(saved, at("all")), FileOutcome::Done);
    EXPECT_EQ(shell.messages(), std::vector<std::string>{"提示信息: 数据已存盘"});

    SettingsModel loaded;
    ASSERT_EQ(load(loaded, at("all.ini")), FileOutcome::Done);
    for (const ParamKey& k : paramKeys()) {
        std::string expected = valueOf(saved, k);
        if (k.kind == Kind::Memo) expected = expected.substr(0, expected.find("\r\n"));  // first line only
        if (k.key == "EChName7") expected = toGbk("引号").bytes();                      // quotes dropped
        EXPECT_EQ(valueOf(loaded, k), expected) << k.key;
    }
    // The bulk-update flag is off again once the load is done.
    EXPECT_FALSE(state.bulkUpdate);
}

TEST_F(ParamFileTest, TestPageKeysOnlyOnTheUnlockedShownTestPage) {
    SettingsModel saved;
    makeEverySettingDiffer(saved);
    ASSERT_EQ(save(saved, at("t.ini")), FileOutcome::Done);

    struct Case { bool unlocked; Page page; bool read; };
    // Only the first case, unlocked and on the Test page, reads test-page keys; in the others they
    // keep a fresh model's start-up values.
    for (Case c : {Case{true, Page::Test, true}, Case{true, Page::Value, false}, Case{false, Page::Test, false}}) {
        SettingsModel fresh, loaded;
        shell.files.push_back(at("t.ini"));
        state.testUnlocked = c.unlocked;
        shell.page = c.page;
        ASSERT_EQ(loadParamFile(loaded, state, shell), FileOutcome::Done);
        for (const ParamKey& k : paramKeys()) {
            if (!k.testPage) continue;
            EXPECT_EQ(valueOf(loaded, k), valueOf(c.read ? saved : fresh, k)) << k.key << " " << c.read;
        }
        // TA is read in all three cases, showing the load itself took place.
        EXPECT_EQ(valueOf(loaded, keyNamed("TA")), valueOf(saved, keyNamed("TA")));
    }
}

TEST_F(ParamFileTest, AFileHoldingOnlyTheSectionLoadsTheListDefaults) {
    // A section with no keys gives every setting the value an absent key gets, which differs from
    // what makeEverySettingDiffer set.
    writeAll(at("empty.ini"), "[TQ350]\r\n");
    SettingsModel m;
    makeEverySettingDiffer(m);
    std::vector<bool> bulkDuringChanges;
    // The observer notes the bulk-update flag at each change, to show that every change of the
    // load happens while it is on.
    m.observe([&](const std::string&, Change) { bulkDuringChanges.push_back(state.bulkUpdate); });
    ASSERT_EQ(load(m, at("empty.ini")), FileOutcome::Done);

    EXPECT_EQ(m.value("CBComm"), 1);  // COM2, not the start-up COM3
    EXPECT_EQ(m.value("PSTN_L"), 50);
    EXPECT_EQ(m.value("TA"), 60);
    EXPECT_EQ(m.value("CE_HangTime"), 15);
    EXPECT_EQ(m.value("NE"), 16);
    EXPECT_EQ(m.value("TB_RING"), 15);
    EXPECT_EQ(m.value("Ebf"), 0);
    EXPECT_EQ(m.value("CE_WAVE"), 1000);
    for (auto [key, item] : {std::pair{"CB_SideKey", 0}, {"CB_LeftKey", 18}, {"CB_RightKey", 19}, {"CB_DownKey", 17}})
        EXPECT_EQ(m.value(key), item) << key;
    EXPECT_TRUE(m.checked("CB_PhoneBook"));
    EXPECT_TRUE(m.checked("CB_PTTSound"));
    EXPECT_FALSE(m.checked("CB_A1"));
    EXPECT_FALSE(m.checked("Dead"));
    for (auto [key, text] : {std::pair{"Euser_id", "10"}, {"EKeyLockTime", "30"}, {"EStartPwd", "58204716"},
                             {"EPassW", "MSPGASAWPMpdhnjhstgb198549640835"}, {"EUserLabel", "1530400001"},
                             {"EBatt1", "490"}, {"EBatt4", "577"}, {"Etxfreq0", "4000125"},
                             {"Erxfreq0", "4000125"}, {"Estep", "2000"}, {"E_rec0", "0"}, {"EAdjEnd", "5000"}})
        EXPECT_EQ(m.text(key).bytes(), text) << key;
    // Every other text, name, frequency, memo and phone book cell is empty.
    for (const ParamKey& k : paramKeys()) {
        // Keys of these kinds with an empty absent value load as empty text.
        if ((k.kind == Kind::Text || k.kind == Kind::Memo || k.kind == Kind::Grid) && k.absent.empty()) {
            EXPECT_EQ(valueOf(m, k), "") << k.key;
        }
    }

    // At least one change was seen, all with the flag on, and it is off once the load returns.
    EXPECT_FALSE(bulkDuringChanges.empty());
    EXPECT_TRUE(std::all_of(bulkDuringChanges.begin(), bulkDuringChanges.end(), [](bool b) { return b; }));
    EXPECT_FALSE(state.bulkUpdate);
    EXPECT_TRUE(shell.messages().empty());
}

TEST_F(ParamFileTest, ValuesAreReadByTheirKind) {
    struct Case { const char* line; const char* setting; int expected; };
    // Each line is the whole [TQ350] section, so every other key takes its absent value.
    const Case cases[] = {
        {"TA=", "TA", 10},                       // empty is 0, clamped; not the default
        {"", "TA", 60},                          // absent is the default
        {"TA=70xyz", "TA", 70},                  // leading digits
        {"TA=abc", "TA", 10},
        {"CE_Talktime=-5", "CE_Talktime", 0},
        {"PSTN_L=99999999999999999999", "PSTN_L", 50},
        {"TB_RING=99", "TB_RING", 15},
        {"CB_A5=true", "CB_A5", 0},              // only "1" is on
        {"CB_A5=1", "CB_A5", 1},
        {"CB_A5=\"1\"", "CB_A5", 1},
        {"CB_CH3=999", "CB_CH3", -1},            // outside the list: no item
        {"CB_LeftKey=abc", "CB_LeftKey", 0},
        {"cbcomm=3", "CBComm", 3},               // key case does not matter
    };
    for (const Case& c : cases) {
        writeAll(at("v.ini"), std::string("[TQ350]\r\n") + c.line + "\r\n");
        SettingsModel m;
        ASSERT_EQ(load(m, at("v.ini")), FileOutcome::Done);
        EXPECT_EQ(m.value(c.setting), c.expected) << c.line;
    }

    // A list left with no item saves as -1.
    writeAll(at("v.ini"), "[TQ350]\r\nCB_CH3=999\r\n");
    SettingsModel m;
    load(m, at("v.ini"));
    // A list value outside its items loads as no item and saves as -1; the file already exists, so
    // the overwrite question is answered Ok.
    shell.answers.push_back(Answer::Ok);
    ASSERT_EQ(save(m, at("v.ini")), FileOutcome::Done);
    EXPECT_NE(readAll(at("v.ini")).find("\r\nCB_CH3=-1\r\n"), std::string::npos);
}

TEST_F(ParamFileTest, CheckBoxesRunTheirEnableRulesButDynamicRegroupingKeepsItsState) {
    // CB_Backlight off disables CB_BSelect while CB_PSelect stays enabled; E_dyna takes its text
    // yet stays disabled as it was before the load.
    writeAll(at("e.ini"), "[TQ350]\r\nCB_Backlight=0\r\nE_dyna=123\r\n");
    SettingsModel m;
    ASSERT_TRUE(m.enabled("CB_BSelect"));
    ASSERT_FALSE(m.checked("CB_dyna"));
    ASSERT_FALSE(m.enabled("E_dyna"));
    ASSERT_EQ(load(m, at("e.ini")), FileOutcome::Done);
    EXPECT_FALSE(m.enabled("CB_BSelect"));
    EXPECT_TRUE(m.enabled("CB_PSelect"));  // its switch stayed on
    EXPECT_EQ(m.text("E_dyna").bytes(), "123");
    EXPECT_FALSE(m.enabled("E_dyna"));
}

TEST_F(ParamFileTest, SavingOverAFileKeepsItsOtherLinesAndWritesGbkWithCrLf) {
    // The old file has another section and a foreign key in TQ350, and a save must keep both.
    const std::string old = "[Other]\r\nTA=1\r\n\r\n[TQ350]\r\nExtra=keep\r\nTA=10\r\n";
    writeAll(at("o.ini"), old);
    SettingsModel m;
    m.setText("MShortMess", toGbk("甲\r\n乙"));

    // Cancelling the overwrite question leaves the file alone and reports Cancelled.
    shell.answers.push_back(Answer::Cancel);
    EXPECT_EQ(save(m, at("o.ini")), FileOutcome::Cancelled);
    EXPECT_EQ(readAll(at("o.ini")), old);
    EXPECT_EQ(shell.messages(), std::vector<std::string>{"提示信息: 文件[" + at("o.ini") + "]已存在,是否覆盖?"});

    // Clearing the recorded calls makes the next count hold only this save's messages: the
    // overwrite question and one more.
    shell.calls.clear();
    shell.answers.push_back(Answer::Ok);
    ASSERT_EQ(save(m, at("o.ini")), FileOutcome::Done);
    EXPECT_EQ(shell.messages().size(), 2u);
    const std::string now = readAll(at("o.ini"));
    // The file starts with its old lines, TA=10 rewritten in place, then the other keys in list
    // order from CBComm, whose start-up item is written as 2.
    EXPECT_EQ(now.rfind("[Other]\r\nTA=1\r\n\r\n[TQ350]\r\nExtra=keep\r\nTA=60\r\nCBComm=2\r\n", 0), 0u);
    EXPECT_NE(now.find("\r\nEChName1=" + toGbk("用于测试的信道一").bytes() + "\r\n"), std::string::npos);
    // A memo's second line follows as a line of its own.
    EXPECT_NE(now.find("\r\nMShortMess=" + toGbk("甲").bytes() + "\r\n" + toGbk("乙").bytes() + "\r\n"),
              std::string::npos);
    // Equal counts of LF and CR, as every line written ends in CRLF.
    EXPECT_EQ(std::count(now.begin(), now.end(), '\n'), std::count(now.begin(), now.end(), '\r'));
    // 5 kept lines ([Other], its TA=1, the blank line, [TQ350] and Extra=keep), one line for each
    // of the 1002 keys, and 2 later memo lines, MShortMess's second line being one of them.
    EXPECT_EQ(std::count(now.begin(), now.end(), '\n'), 5 + 1002 + 2);  // memos add their lines
    EXPECT_EQ(fs::directory_iterator(dir)->path(), at("o.ini"));      // no temporary left over
}

TEST_F(ParamFileTest, SavingAgainOverTheSameFileWritesTheSameBytes) {
    // The start-up auto-reply memo has two lines; its second line must not pile up.
    SettingsModel m;
    ASSERT_EQ(save(m, at("same.ini")), FileOutcome::Done);
    const std::string first = readAll(at("same.ini"));
    // Two more saves must leave the bytes as the first save wrote them, so the start-up memo's
    // second line is replaced, not added again.
    for (int i = 0; i < 2; ++i) ASSERT_EQ(save(m, at("same.ini")), FileOutcome::Done);
    EXPECT_EQ(readAll(at("same.ini")), first);

    // Cutting that memo to one line over the old file must give the same bytes as a first save
    // into a new file.
    m.setText("MAutoAMess", toGbk("一行"));
    ASSERT_EQ(save(m, at("same.ini")), FileOutcome::Done);
    SettingsModel fresh;
    fresh.setText("MAutoAMess", toGbk("一行"));
    ASSERT_EQ(save(fresh, at("fresh.ini")), FileOutcome::Done);
    EXPECT_EQ(readAll(at("same.ini")), readAll(at("fresh.ini")));
}

// Each pair is the chosen name and the path used: saving adds .ini to "a" and "a.txt" and keeps
// "a.INI" but not "a.Ini", while loading adds it only to "a" among these.
TEST(ParamPaths, ExtensionRules) {
    const std::pair<const char*, const char*> saves[] = {
        {"a", "a.ini"}, {"a.INI", "a.INI"}, {"a.Ini", "a.Ini.ini"}, {"/d.ini/a", "/d.ini/a"}, {"a.txt", "a.txt.ini"}};
    for (auto [chosen, path] : saves) EXPECT_EQ(savePathFor(chosen), path) << chosen;
    const std::pair<const char*, const char*> loads[] = {
        {"a", "a.ini"}, {"a.txt", "a.txt"}, {"/d.x/a", "/d.x/a"}, {"a.Ini", "a.Ini"}};
    for (auto [chosen, path] : loads) EXPECT_EQ(loadPathFor(chosen), path) << chosen;
}

TEST_F(ParamFileTest, ALongPathIsKeptWhole) {
    // The whole 120-character folder and file names must reach both save and load: TA 90 comes
    // back.
    const std::string folder = at(std::string(120, 'd'));
    fs::create_directory(folder);
    const std::string path = folder + "/" + std::string(120, 'f') + ".ini";
    SettingsModel saved;
    saved.setValue("TA", 90);
    ASSERT_EQ(save(saved, path), FileOutcome::Done);
    EXPECT_TRUE(fs::is_regular_file(path));
    SettingsModel loaded;
    ASSERT_EQ(load(loaded, path), FileOutcome::Done);
    EXPECT_EQ(loaded.value("TA"), 90);

    // A file name close to the system's limit still saves, new and over an old file.
    const std::string longName = at(std::string(248, 'n') + ".ini");
    // The name is 248 n's plus .ini, 252 bytes; the second save, over the file the first made, is
    // answered Ok.
    ASSERT_EQ(save(saved, longName), FileOutcome::Done);
    shell.answers.push_back(Answer::Ok);
    ASSERT_EQ(save(saved, longName), FileOutcome::Done);
    EXPECT_TRUE(fs::is_regular_file(longName));
}

// A value is one value: whatever reaches the settings, a save writes no line break, carriage
// return, tab or other control character into a single-line value, nor a memo line that would
// read as a key or a section. It names every such key and writes nothing.
TEST_F(ParamFileTest, AValueTheFileCannotHoldIsRefusedAndNothingIsWritten) {
    // "mine" is a line with no "=", which must survive every refused save.
    const std::string old = "[TQ350]\r\nTA=10\r\nmine\r\n";
    struct Case {
        const char* key;
        std::string value, why;
    };
    const Case cases[] = {
        {"EChName3", "a\nEfreq9=4000000", "含有换行符"},
        {"E_username", "a\r[Other]", "含有回车符"},
        {"Name5", "a\tb", "含有制表符"},
        {"EChName4", "\x1B[2J", "含有控制字符0x1B"},
        {"MShortMess", "first\r\nTA=5", "第2行含有\"=\", 会被读成另一个参数"},
        {"MAutoAMess", "first\r\n [Other]", "第2行以\"[\"开头, 会被读成另一节"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.key);
        SettingsModel m;
        const ParamKey& key = keyNamed(c.key);
        // Grid keys live in a cell of their setting, so they are set by column and row.
        if (key.kind == Kind::Grid) m.setCell(key.setting, key.column, key.row, GbkText(c.value));
        else m.setText(key.setting, GbkText(c.value));
        writeAll(at("a.ini"), old);
        shell.calls.clear();
        // Ok is queued for the overwrite question, so the refusal comes from the value, not from
        // the answer.
        shell.answers = {Answer::Ok};  // replace the file
        EXPECT_EQ(save(m, at("a.ini")), FileOutcome::Failed);
        EXPECT_EQ(shell.messages().back(),
                  "错误信息: 数据未存盘, 以下参数的值不能写入参数文件:\n参数" + std::string(c.key) + ": " + c.why);
        EXPECT_EQ(readAll(at("a.ini")), old);
    }
    // A memo's lines that read as text are written as the file format has them.
    SettingsModel m;
    // A later memo line holding "=" is refused even with "[" inside it; "=" on the first line and
    // a "[" that does not start a line are written as they are.
    m.setText("MShortMess", gbk("one\r\ntwo [three] = no"));
    EXPECT_EQ(save(m, at("b.ini")), FileOutcome::Failed);
    m.setText("MShortMess", gbk("one=1\r\ntwo [three]"));
    EXPECT_EQ(save(m, at("b.ini")), FileOutcome::Done);
    EXPECT_NE(readAll(at("b.ini")).find("\r\nMShortMess=one=1\r\ntwo [three]\r\n"), std::string::npos);
}

// A file that holds a control character in a value (a tab in a name, say) was not written by
// this program: it is refused whole, naming the keys, and no setting changes.
TEST_F(ParamFileTest, AFileWithAControlCharacterInAValueIsNotLoaded) {
    SettingsModel m;
    // TA is set to 90 so that a partial load would show as TA 30.
    m.setValue("TA", 90);
    writeAll(at("t.ini"), "[TQ350]\r\nTA=30\r\nEChName3=a\tb\r\nE_username=x\x01\r\nExtra=\x02\r\n");
    // Control bytes sit in two listed keys and in Extra; the load fails, naming EChName3 and
    // E_username but not Extra, and no setting changes.
    EXPECT_EQ(load(m, at("t.ini")), FileOutcome::Failed);
    EXPECT_EQ(shell.messages(), std::vector<std::string>{"错误信息: 文件" + at("t.ini") +
                                                         "中有本程序不会写入的值, 未读入:\n参数E_username: 含有控制字符0x01\n"
                                                         "参数EChName3: 含有制表符"});
    EXPECT_EQ(m.value("TA"), 90);
    EXPECT_FALSE(state.bulkUpdate);
}

TEST_F(ParamFileTest, CancelledOrMissingFilesChangeNothing) {
    SettingsModel m;
    // A missing dialog result for save and an empty name for load both count as cancelling: no
    // message and no file.
    shell.files.push_back(std::nullopt);
    EXPECT_EQ(saveParamFile(m, shell), FileOutcome::Cancelled);
    shell.files.push_back("");
    EXPECT_EQ(loadParamFile(m, state, shell), FileOutcome::Cancelled);
    EXPECT_TRUE(shell.messages().empty());
    EXPECT_TRUE(fs::is_empty(dir));

    m.setValue("TA", 90);
    // A missing file is looked for as nothing.ini, reported, and leaves TA at 90.
    EXPECT_EQ(load(m, at("nothing")), FileOutcome::Failed);
    EXPECT_EQ(shell.messages(), std::vector<std::string>{"错误信息: 文件" + at("nothing.ini") + "不存在!"});
    EXPECT_EQ(m.value("TA"), 90);
    EXPECT_FALSE(state.bulkUpdate);
}

// What is no parameter file is refused with a message naming it, and nothing changes: the port
// choice, the settings, the bulk-update flag. Loading one would set every setting to the
// default of an absent key.
TEST_F(ParamFileTest, WhatIsNoParameterFileIsRefusedAndChangesNothing) {
    using namespace std::string_literals;
    // Each case writes its bytes under an .ini name and expects the refusal reason shown with it.
    const std::string png = "\x89PNG\r\n\x1a\n\0\0\0\rIHDR\0\0\0\x01"s;
    const std::string bmp = "BM\x36\0\0\0\0\0\0\0\x36\0\0\0"s + std::string(40, '\0');
    struct Case { const char* name; std::string bytes; const char* reason; };
    const Case cases[] = {
        {"picture.ini", png, "是一张图片"},
        {"jpeg.ini", "\xFF\xD8\xFF\xE0\0\x10JFIF\0"s, "是一张图片"},
        {"bitmap.ini", bmp, "是一张图片"},
        {"empty.ini", "", "文件为空"},
        {"binary.ini", "[TQ350]\r\nTA=30\r\n\0\x01\x02"s, "不是文本文件"},
        {"utf16.ini", "\xFF\xFE[\0T\0Q\0003\0005\0000\0]\0"s, "不是文本文件"},
        {"notes.ini", "[Other]\r\nTA=30\r\nCBComm=5\r\n", "没有[TQ350]段"},
        {"text.ini", "just some words\n", "没有[TQ350]段"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        writeAll(at(c.name), c.bytes);
        SettingsModel m;
        // Values set away from what a load would give, so any change would show.
        m.setValue("CBComm", 2);
        m.setValue("TA", 90);
        m.setText("EChName1", toGbk("保留"));
        int changes = 0;
        // Counts every change the model reports; a refused file must cause none.
        m.observe([&](const std::string&, Change) { ++changes; });
        shell.calls.clear();
        EXPECT_EQ(load(m, at(c.name)), FileOutcome::Failed);
        EXPECT_EQ(shell.messages(),
                  std::vector<std::string>{"错误信息: 文件" + at(c.name) + "不是参数文件: " + c.reason});
        EXPECT_EQ(changes, 0);
        EXPECT_EQ(m.value("CBComm"), 2);
        EXPECT_FALSE(state.bulkUpdate);
    }

    // The section in any case, with most keys missing, still loads as the file format says.
    writeAll(at("few.ini"), "; prepared by hand\r\n[tq350]\r\nTA=30\r\nEChName1=\xb5\xf7\xb6\xc8\r\n");
    SettingsModel m;
    shell.calls.clear();
    // A comment line, a lower-case section name and only two keys still load: TA is read, CBComm
    // takes its absent item 1, and the GBK name bytes come through unchanged.
    ASSERT_EQ(load(m, at("few.ini")), FileOutcome::Done);
    EXPECT_TRUE(shell.messages().empty());
    EXPECT_EQ(m.value("TA"), 30);
    EXPECT_EQ(m.value("CBComm"), 1);
    EXPECT_EQ(m.text("EChName1").bytes(), "\xb5\xf7\xb6\xc8");
}

TEST_F(ParamFileTest, AFailedSaveLeavesTheOldFileByteForByte) {
    SettingsModel m;
    // The folder "missing" does not exist, so the file cannot be created.
    EXPECT_EQ(save(m, at("missing/x.ini")), FileOutcome::Failed);
    EXPECT_EQ(shell.messages(), std::vector<std::string>{"TQ350写频软件: Unable to write to " + at("missing/x.ini")});

    // A read-only folder: the file itself may be written, but nothing can be created beside it.
    const std::string old = "[TQ350]\r\nTA=10\r\nmine\r\n";
    writeAll(at("ro.ini"), old);
    // The file itself is writable by all; only the folder is made read-only.
    fs::permissions(at("ro.ini"), fs::perms::all);
    fs::permissions(dir, fs::perms::owner_read | fs::perms::owner_exec | fs::perms::group_read |
                             fs::perms::group_exec | fs::perms::others_read | fs::perms::others_exec);
    // Runs in a death-test child that exits 0 only when the save fails, printing the recorded
    // messages to stderr for the matcher.
    auto saveAsUser = [&] {
        // Folder permissions do not bind root, so the child first switches to another user id and
        // exits 3 if it cannot.
        if (::getuid() == 0 && (::setgid(65534) != 0 || ::setuid(65534) != 0)) std::_Exit(3);
        FileOutcome out = save(m, at("ro.ini"));
        for (const auto& line : shell.messages()) std::fprintf(stderr, "%s\n", line.c_str());
        std::_Exit(out == FileOutcome::Failed ? 0 : 1);
    };
    EXPECT_EXIT(saveAsUser(), ::testing::ExitedWithCode(0), "Unable to write to .*/ro.ini\n$");
    // The old bytes remain and the folder still holds only ro.ini, so no temporary file was left.
    EXPECT_EQ(readAll(at("ro.ini")), old);
    EXPECT_EQ(std::distance(fs::directory_iterator(dir), fs::directory_iterator()), 1);
}

}  // namespace
}  // namespace tq
