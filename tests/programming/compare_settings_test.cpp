// The compare of the settings in hand with a file (parameter file or backup image) and with the
// terminal: what it says, the lines it gives, and that it changes nothing.
#include "programming/compare_settings.h"

#include <gtest/gtest.h>

#include <fstream>

#include "paramfile/param_file_ops.h"
#include "programming/demo_memory.h"
#include "programming/terminal_view.h"
#include "temp_folder.h"
#include "terminal_fixture.h"

namespace tq {
namespace {

// Loads the same demo memory into the simulated terminal and into the model, so the two start
// equal.
struct Compare : TerminalFixture {
    Compare() {
        setMemory(demoMemory());
        decodeMemory(demoMemory(), model);
    }
    // Queues path as the file the shell will offer to the next file dialog, then runs the
    // comparison.
    std::optional<Comparison> withFile(const std::string& path) {
        shell.files.push_back(path);
        auto ctx = context();
        return compareWithFile(ctx);
    }
    std::string dir = makeTempFolder("tq350-compare");
};

TEST(CompareSettings, AFileAndABackupImageGiveTheLinesOfEveryDifference) {
    Compare t;
    const std::string ini = t.dir + "/a.ini", image = t.dir + "/b.img";
    ASSERT_EQ(saveParamFileTo(t.model, t.shell, ini), FileOutcome::Done);
    const TerminalMemory memory = demoMemory();
    {
        std::ofstream out(image, std::ios::binary);
        // Writes every sector back to back, so the image holds the whole terminal memory.
        for (const auto& sector : memory) out.write(reinterpret_cast<const char*>(sector.data()), sector.size());
    }
    // Clears the shell calls so that only messages raised by the comparisons are checked.
    t.shell.calls.clear();
    for (const std::string& path : {ini, image}) {
        SCOPED_TRACE(path);
        const auto same = t.withFile(path);
        ASSERT_TRUE(same);
        EXPECT_EQ(same->heading, "当前设置与文件[" + path + "]相同。");
        EXPECT_EQ(same->lines, "");
    }
    t.model.setText("EChName1", gbk("抢修"));
    for (const std::string& path : {ini, image}) {
        SCOPED_TRACE(path);
        const auto differ = t.withFile(path);
        ASSERT_TRUE(differ);
        EXPECT_EQ(differ->heading, "当前设置与文件[" + path + "]有以下不同 (文件中的值 -> 当前值):");
        EXPECT_NE(differ->lines.find("EChName1"), std::string::npos) << differ->lines;
        EXPECT_NE(differ->lines.find("-> \"抢修\""), std::string::npos) << differ->lines;
        EXPECT_EQ(std::count(differ->lines.begin(), differ->lines.end(), '\n'), 2) << differ->lines;  // page and line
    }
    EXPECT_EQ(t.shell.messages(), std::vector<std::string>{});
    EXPECT_EQ(t.wire(), "");  // a file is compared without the terminal
}

TEST(CompareSettings, TheTerminalIsReadAndNothingChanges) {
    Compare t;
    t.model.setText("EChName1", gbk("抢修"));
    auto ctx = t.context();
    const auto differ = compareWithTerminal(ctx);
    ASSERT_TRUE(differ);
    EXPECT_EQ(differ->heading, "当前设置与终端有以下不同 (终端中的值 -> 当前值):");
    EXPECT_NE(differ->lines.find("EChName1"), std::string::npos) << differ->lines;
    EXPECT_EQ(t.model.text("EChName1"), gbk("抢修"));
    // The wire carries no "W24C" text and the link ends closed, so comparing reads the terminal
    // and leaves it unchanged.
    EXPECT_EQ(t.wire().find("W24C"), std::string::npos);
    EXPECT_FALSE(t.link.isOpen());

    // Putting back the name the demo terminal holds makes the model match again.
    t.model.setText("EChName1", toGbk("调度一"));
    const auto same = compareWithTerminal(ctx);
    ASSERT_TRUE(same);
    EXPECT_EQ(same->heading, "当前设置与终端中的相同。");
}

TEST(CompareSettings, AFileThatIsNeitherIsRefusedWithItsReason) {
    Compare t;
    const std::string sector0 = t.dir + "/s0.img", text = t.dir + "/notes.ini";
    // A single 4096-byte sector of FF bytes is refused as short of the 32 KiB a backup image
    // needs.
    std::ofstream(sector0, std::ios::binary) << std::string(4096, '\xFF');
    std::ofstream(text, std::ios::binary) << "hello\r\n";
    EXPECT_FALSE(t.withFile(sector0));
    EXPECT_FALSE(t.withFile(text));
    const auto messages = t.shell.messages();
    ASSERT_EQ(messages.size(), 2u);
    EXPECT_EQ(messages[0], "错误信息: 文件[" + sector0 + "]不是完整的备份映像 (应为 32 KiB)");
    EXPECT_NE(messages[1].find(text), std::string::npos) << messages[1];
    // A nullopt answer stands for no file chosen; the comparison returns nothing and adds no
    // message.
    t.shell.files.push_back(std::nullopt);
    auto ctx = t.context();
    EXPECT_FALSE(compareWithFile(ctx));  // none chosen
    EXPECT_EQ(t.shell.messages().size(), 2u);
}

}  // namespace
}  // namespace tq
