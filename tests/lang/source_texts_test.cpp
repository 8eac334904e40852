// Every Chinese text in the sources that the program shows has its English. A text that goes to
// the terminal or into a file is data, not shown: a setting's start-up value, the
// demonstration terminal's memory, or a text turned into the terminal's code page where it
// stands (toGbk/gbk).
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <set>
#include <sstream>
#include <string>

#include "lang/english.h"
#include "lang/shown_text.h"
#include "lang/text_template.h"
#include "programming/demo_memory.h"
#include "programming/record_grids.h"
#include "programming/terminal_view.h"
#include "settings/catalogue.h"
#include "settings/settings_model.h"
#include "source_literals.h"

namespace tq {
namespace {

namespace fs = std::filesystem;

// The texts a parameter file or the terminal holds: start-up values and the demo terminal's.
std::set<std::string> dataTexts() {
    std::set<std::string> data;
    for (const SettingDef& d : catalogue()) {
        data.insert(d.defaultText);
        data.insert(d.firstEntry.begin(), d.firstEntry.end());
    }
    const TerminalMemory demo = demoMemory();
    SettingsModel model;
    decodeMemory(demo, model);
    for (int s = 1; s < kTerminalSectors; ++s) showRecordSector(model, s, demo[static_cast<std::size_t>(s)]);
    for (const SettingDef& d : model.settings()) {
        if (d.kind == Kind::Text || d.kind == Kind::Memo) data.insert(toUtf8(model.text(d.name)));
        if (d.kind != Kind::Grid) continue;
        for (int r = 1; r <= d.rows; ++r)
            for (int c = 1; c < d.columns; ++c) data.insert(toUtf8(model.cell(d.name, c, r)));
    }
    return data;
}

// Whether text is a catalogue's text, a template ("打开串口%s错误") included, or a piece of a
// template, such as "文件[" of "文件[%s]已存在,是否覆盖?".
bool inCatalogue(const std::string& text) {
    for (const Gloss& g : englishGlosses()) {
        if (g.chinese == text) return true;
        const TextTemplate t(g.chinese);
        if (!t.hasConversions()) continue;
        for (std::string_view literal : t.literals())
            if (literal.find(text) != std::string_view::npos) return true;
    }
    return false;
}

std::string fileText(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
}

TEST(SourceTexts, EveryShownChineseTextHasItsEnglish) {
    const std::set<std::string> data = dataTexts();
    int shown = 0;
    std::string missing;
    // The program's sources, and the web page's, whose script takes its texts from there.
    for (const fs::path& root : {fs::path(TQ350_SOURCE_DIR), fs::path(TQ350_WEB_SOURCE_DIR)}) {
        for (const auto& entry : fs::recursive_directory_iterator(root)) {
            const fs::path& path = entry.path();
            if (path.extension() != ".cpp" && path.extension() != ".h") continue;
            const std::string layer = fs::relative(path, root).begin()->string();
            if (layer == "sim" || layer == "lang") continue;  // the other side of the wire; the catalogue itself
            for (const testing::SourceLiteral& l : testing::stringLiterals(fileText(path))) {
                if (!containsCjk(l.text) || data.contains(l.text) || l.callee == "toGbk" || l.callee == "gbk") continue;
                ++shown;
                if (containsCjk(englishText(l.text)) && !inCatalogue(l.text))
                    missing += fs::relative(path, root).string() + ":" + std::to_string(l.line) + ": " + l.text + "\n";
            }
        }
    }
    EXPECT_EQ(missing, "");
    EXPECT_GT(shown, 400);  // the walk did find the program's texts
}

TEST(SourceTexts, DataIsToldApartFromShownTexts) {
    // A start-up value, a name in the demo terminal, and a text made in the terminal's code page.
    const auto literals = testing::stringLiterals(
        "m.setText(\"E_username\", gbk(\"调度主任\"));\n"
        "return toGbk(\"第\" + index + \"组组呼\");  // \"注释\"\n"
        "shell.message(Icon::Error, kErrorCaption, \"文件\" \"不存在!\");\n");
    ASSERT_EQ(literals.size(), 5u);
    EXPECT_EQ(literals[1].callee, "gbk");
    EXPECT_EQ(literals[2].text, "第");
    EXPECT_EQ(literals[2].callee, "toGbk");
    EXPECT_EQ(literals[4].text, "文件不存在!");  // adjacent literals joined, the comment skipped
    EXPECT_EQ(literals[4].callee, "message");
    EXPECT_EQ(literals[4].line, 3);
    const std::set<std::string> data = dataTexts();
    EXPECT_TRUE(data.contains("第一行显示的信息"));  // E_start's start-up value
    EXPECT_TRUE(data.contains("调度一"));            // a channel of the demo terminal
    EXPECT_FALSE(data.contains("信道名称"));          // a caption
}

}  // namespace
}  // namespace tq
