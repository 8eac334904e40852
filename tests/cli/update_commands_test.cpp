/*
 * Tests the `dsp`, `picture` and `font` update commands against a simulated terminal. A program,
 * picture or font file is written into the temp folder and sent, then the fixture reports what the
 * terminal received and whether it arrived complete. File-name and format checks run before
 * anything is sent, so each refusal is followed by a check that the wire stayed empty. Usage
 * errors exit with code 2; refusals and transfer failures exit with code 1.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <utility>

#include "cli_run.h"
#include "terminal_fixture.h"
#include "update_fixture.h"

namespace tq {
namespace {

// Fixture that writes input files, appends the simulated port to each command, and reads back what
// the terminal received.
struct UpdateCommands : TempDirTest {
    // Writes the bytes unchanged (binary mode) and returns the full path.
    std::string file(const std::string& name, const std::string& bytes) {
        const std::string path = dir + "/" + name;
        std::ofstream(path, std::ios::binary) << bytes;
        return path;
    }
    CliOutcome run(std::vector<std::string> args) {
        args.insert(args.end(), {"--com", std::string(kPort)});
        return runCli(args);
    }
    // Checks that the last transfer was of the expected kind and arrived complete, then returns
    // its bytes for comparison.
    std::string received(const char* what) {
        const sim::Received r = terminal.received();
        EXPECT_EQ(r.what, what);
        EXPECT_TRUE(r.complete);
        return r.bytes;
    }
    UpdateFixture terminal;
};

TEST_F(UpdateCommands, DspSendsTheProgramWithTheWindowsChecksAndMessages) {
    const std::string program = patternBytes(1000);
    CliOutcome r = run({"dsp", file("DSP_V2.bin", program)});
    ASSERT_EQ(r.code, 0) << r.err;
    EXPECT_EQ(r.out, "升级DSP程序\n文件下载成功\n");
    EXPECT_EQ(r.err, "");
    EXPECT_EQ(received("dsp"), program);

    terminal.host.clearTranscript();
    // The same bytes under a lower-case name are refused before anything is sent, so the name
    // check is case-sensitive.
    CliOutcome refused = run({"dsp", file("dsp_v2.bin", program)});
    EXPECT_EQ(refused.code, 1);
    EXPECT_EQ(refused.err, "文件名错误\n");
    EXPECT_EQ(terminal.wire(), "");

    // A wrong acknowledgement to DSP_UPDATE fails the transfer: stdout ends with the failure line
    // and stderr gets the terminal's error.
    terminal.fault("DSP_UPDATE:wrong-ack");
    CliOutcome failed = run({"dsp", file("DSP_V2.bin", program)});
    EXPECT_EQ(failed.code, 1);
    EXPECT_EQ(failed.out, "升级DSP程序\n文件下载失败\n");  // the status line ends with the failure
    EXPECT_EQ(failed.err, "DSP无应答错误\n");
}

TEST_F(UpdateCommands, PictureAndFontSendWithTheWindowsChecksAndMessages) {
    CliOutcome picture = run({"picture", "wallpaper", file("w.bmp", bitmapFile())});
    ASSERT_EQ(picture.code, 0) << picture.err;
    EXPECT_EQ(picture.out, "正在下载文件...\n文件下载成功\n");
    // The terminal receives the bitmap's pixel data as pictureRgb gives it, not the bytes of the
    // .bmp file.
    EXPECT_EQ(received("wallpaper"), pictureRgb());

    CliOutcome font = run({"font", file("hzk16.bin", "glyphs")});
    ASSERT_EQ(font.code, 0) << font.err;
    EXPECT_EQ(font.out, "正在下载字库...\n字库下载成功\n");
    EXPECT_EQ(received("font"), "glyphs");

    terminal.host.clearTranscript();
    // An 8-bit bitmap is refused with a format error.
    CliOutcome badPicture = run({"picture", "boot", file("b.bmp", bitmapFile({.bitsPerPixel = 8}))});
    EXPECT_EQ(badPicture.code, 1);
    EXPECT_EQ(badPicture.err, "文件格式错误\n");
    // "Hzk16.bin" is refused although "hzk16.bin" above was accepted, so the font name check is
    // case-sensitive as well.
    CliOutcome badFont = run({"font", file("Hzk16.bin", "glyphs")});
    EXPECT_EQ(badFont.code, 1);
    EXPECT_EQ(badFont.err, "文件名错误\n");
    EXPECT_EQ(terminal.wire(), "");
}

// The window's dialog gives the whole path, so a folder's name passes the name check; a file
// named from within that folder passes it too.
TEST_F(UpdateCommands, TheNameCheckSeesTheFoldersOfARelativePath) {
    // Saved so the working directory can be restored after each case.
    const std::filesystem::path before = std::filesystem::current_path();
    // Both folder names pass the name check, while the file inside them is just "lib.bin".
    for (const auto& [folder, command] : {std::pair{"DSP_V2", "dsp"}, std::pair{"hzk", "font"}}) {
        SCOPED_TRACE(command);
        std::filesystem::create_directory(dir + "/" + folder);
        file(std::string(folder) + "/lib.bin", patternBytes(100));
        // Runs from inside the folder so only the relative name "lib.bin" is passed on the command
        // line.
        std::filesystem::current_path(dir + "/" + folder);
        CliOutcome r = run({command, "lib.bin"});
        // Restored before the assertions, so a failing check cannot leave the process in the wrong
        // folder.
        std::filesystem::current_path(before);
        EXPECT_EQ(r.code, 0) << r.err;
        EXPECT_EQ(received(command), patternBytes(100));
    }
}

// The window's picture reader converts other pictures; a build without it says so.
TEST_F(UpdateCommands, FitOrCropWithoutAPictureReaderSaysItNeedsTheFullBuild) {
    // Both options give the same refusal, with exit code 2.
    for (const char* option : {"--fit", "--crop"}) {
        CliOutcome r = run({"picture", option, "boot", file("photo.png", "png bytes")});
        EXPECT_EQ(r.code, 2);
        EXPECT_EQ(r.err, "tq350: picture --fit 和 --crop 只在完整版(带窗口的版本)中可用; 此版本只发送 240 x 320 的24位位图\n");
        // `--lang en` switches the same message to English.
        EXPECT_EQ(run({"--lang", "en", "picture", option, "boot", file("photo.png", "png bytes")}).err,
                  "tq350: picture --fit and --crop need the full build (the one with the window); this "
                  "build sends only 240 x 320 24-bit bitmaps\n");
    }
    EXPECT_EQ(terminal.wire(), "");
}

// Each case has a wrong argument count, an unknown picture target, a repeated or conflicting
// option, or an unknown flag.
TEST_F(UpdateCommands, UsageErrorsSendNothing) {
    const std::vector<std::vector<std::string>> cases = {
        {"dsp"}, {"dsp", "DSP1.bin", "DSP2.bin"}, {"dsp", "--com"}, {"picture", "boot"},
        {"picture", "font", "x.bmp"}, {"picture", "logo", "x.bmp"}, {"picture", "--fit", "--crop", "boot", "x.png"},
        {"picture", "boot", "x.png", "--crop", "--crop"}, {"font"}, {"font", "-v"},
    };
    for (const auto& args : cases) {
        CliOutcome r = runCli(args);
        EXPECT_EQ(r.code, 2) << args[0];
        // The usage text names the command that was misused.
        EXPECT_TRUE(r.err.starts_with("usage: tq350 " + args[0])) << r.err;
    }
    EXPECT_EQ(terminal.wire(), "");
}

}  // namespace
}  // namespace tq
