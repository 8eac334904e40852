/*
 * Tests the parameter-file commands of the command-line tool: `new`, `show`, and the check that
 * every file-loading command makes. Each test runs the tool through runCli in its own temporary
 * folder and checks the exit code, stdout, stderr and the bytes left on disk. Across these tests,
 * exit code 0 means success, 1 means a refusal or failure, and 2 means a usage error. A path given
 * without an extension gets ".ini" added, and files are written with CRLF line ends and GBK text.
 */
#include <gtest/gtest.h>
#include <stdlib.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "cli_run.h"
#include "paramfile/param_keys.h"
#include "text/gbk_text.h"

namespace tq {
namespace {

using Outcome = CliOutcome;
using ParamCommands = TempDirTest;

// `new` writes a fresh settings file, then refuses to overwrite it unless `--yes` is given.
TEST_F(ParamCommands, NewWritesTheStartUpSettingsAndAsksBeforeReplacing) {
    const std::string path = dir + "/start";
    // The path has no extension, so the file is created as start.ini.
    Outcome first = runCli({"new", path});
    EXPECT_EQ(first.code, 0);
    EXPECT_EQ(first.out, "数据已存盘\n");
    const std::string bytes = readAll(path + ".ini");
    // An rfind anchored at 0 that returns 0 means the file starts with this section header and
    // these first keys, each ending in CRLF.
    EXPECT_EQ(bytes.rfind("[TQ350]\r\nCBComm=2\r\nEuser_id=10\r\n", 0), 0u);
    // The channel name is stored in the file as GBK bytes, not UTF-8.
    EXPECT_NE(bytes.find("\r\nEChName1=" + toGbk("用于测试的信道一").bytes() + "\r\n"), std::string::npos);

    // The second run stops at the overwrite question with exit code 1 and prints nothing on
    // stdout; the byte comparison below proves the file was not touched.
    Outcome refused = runCli({"new", path});
    EXPECT_EQ(refused.code, 1);
    EXPECT_NE(refused.err.find("文件[" + path + ".ini]已存在,是否覆盖?"), std::string::npos);
    EXPECT_EQ(refused.out, "");
    EXPECT_EQ(readAll(path + ".ini"), bytes);

    EXPECT_EQ(runCli({"new", path, "--yes"}).code, 0);
    // With no path at all, `new` is a usage error.
    EXPECT_EQ(runCli({"new"}).code, 2);
}

// `show` prints one key=value line per known key, in paramKeys order, with values converted from
// GBK to UTF-8.
TEST_F(ParamCommands, ShowPrintsWhatLoadingGivesOnTheTestPageInUtf8) {
    const std::string path = dir + "/p.ini";
    // The last value holds a line break, so only "a" counts as its value; the following "b" line
    // is not a key.
    std::ofstream(path, std::ios::binary) << "[TQ350]\r\nTA=70\r\nEChName2=" << toGbk("信道二").bytes()
                                          << "\r\nEstep=3000\r\nMShortMess=a\r\nb\r\n";
    Outcome r = runCli({"show", path});
    EXPECT_EQ(r.code, 0);
    EXPECT_EQ(r.err, "");

    std::vector<std::string> lines;
    std::istringstream in(r.out);
    for (std::string line; std::getline(in, line);) lines.push_back(line);
    // Exactly one output line per key, so keys missing from the file are listed too.
    ASSERT_EQ(lines.size(), paramKeys().size());
    for (std::size_t i = 0; i < lines.size(); ++i)
        EXPECT_EQ(lines[i].substr(0, lines[i].find('=')), paramKeys()[i].key);
    // Checks whether the output holds this exact line anywhere.
    auto has = [&](const std::string& line) { return std::find(lines.begin(), lines.end(), line) != lines.end(); };
    EXPECT_TRUE(has("TA=70"));
    // The GBK channel name comes out as UTF-8.
    EXPECT_TRUE(has("EChName2=信道二"));
    EXPECT_TRUE(has("Estep=3000"));  // test-page keys are read
    EXPECT_TRUE(has("MShortMess=a"));
    EXPECT_TRUE(has("CBComm=1"));    // absent: the file's default
    // A key with no default is shown with an empty value.
    EXPECT_TRUE(has("EChName1="));
}

// A missing file fails with exit code 1; the message names the path with ".ini" added.
TEST_F(ParamCommands, ShowOfAMissingFileFails) {
    Outcome r = runCli({"show", dir + "/none"});
    EXPECT_EQ(r.code, 1);
    EXPECT_EQ(r.out, "");
    EXPECT_EQ(r.err, "文件" + dir + "/none.ini不存在!\n");
    EXPECT_EQ(runCli({"show"}).code, 2);
}

// Every command that loads a parameter file refuses what is none, before it does anything.
TEST_F(ParamCommands, CommandsRefuseAFileThatIsNoParameterFile) {
    // A file with an .ini name whose content starts with the PNG signature.
    const std::string picture = dir + "/photo.ini";
    // The length 16 is given explicitly because the literal holds NUL bytes, which would otherwise
    // cut the string short.
    std::ofstream(picture, std::ios::binary) << std::string("\x89PNG\r\n\x1a\n\0\0\0\rIHDR", 16);
    const std::string said = "文件" + picture + "不是参数文件: 是一张图片\n";
    // Commands with different argument shapes that all load the same picture file first.
    const std::vector<std::vector<std::string>> runs = {
        {"show", picture},
        {"write", picture, "--com", "/dev/tq350-none"},
        {"diff", picture, picture},
        {"channels", "export", picture, "-o", dir + "/plan.csv"},
    };
    for (const auto& args : runs) {
        // Names the failing command in any assertion message.
        SCOPED_TRACE(args[0]);
        Outcome r = runCli(args);
        EXPECT_NE(r.code, 0);
        EXPECT_EQ(r.out, "");
        // Every command prints the same single message and nothing else.
        EXPECT_EQ(r.err, said);
    }
    // The export stopped before creating its output file.
    EXPECT_FALSE(std::filesystem::exists(dir + "/plan.csv"));
}

}  // namespace
}  // namespace tq
