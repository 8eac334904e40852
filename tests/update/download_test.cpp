/*
 * Drives downloadClicked through an UpdateFixture for the font-library button B_DHZK and the three
 * picture buttons, then checks the exact bytes on the wire, what the simulated terminal holds, the
 * shell's status, messages and progress calls, and that descriptors opened during the run are
 * closed again. A download sends a fixed prefix, a text handshake naming the kind, then frames of
 * a sequence byte, a length byte and up to 128 data bytes, closed by an end frame with no data.
 * Refusals must happen before any byte is sent, and each terminal failure is a parameterised row
 * injected by name through the fixture's fault hook.
 */
#include "update/download.h"

#include <gtest/gtest.h>

#include "update_fixture.h"

namespace tq {
namespace {

using namespace std::string_literals;

// Sent ahead of each handshake, so each expected wire and each prefix check below begins with
// these bytes.
const std::string kLeaveTest = "QQ\x91Q\x91"s;

TEST(FontDownload, SendsSequencedFramesAndTheEndFrameAndTheTerminalHoldsTheFile) {
    // Each row gives a size, the data length of each frame and the closing sequence byte, one more
    // than the frame count: three frames end with 4, one empty frame with 2.
    const struct {
        std::size_t size;
        std::vector<std::size_t> frames;  // data lengths; sequence bytes 0, 1, 2, ...
        char endSequence;
    } examples[] = {
        {300, {128, 128, 44}, 4},
        {256, {128, 128, 0}, 4},
        {0, {0}, 2},
    };
    for (const auto& e : examples) {
        SCOPED_TRACE(e.size);
        UpdateFixture f;
        const std::string file = patternBytes(e.size);
        f.choose("fonts/hzk16.bin", file);
        // Descriptors open before the run, so expectAllClosed can tell that the download closed
        // what it opened.
        const auto before = openDescriptors();
        auto ctx = f.context();
        ASSERT_TRUE(downloadClicked(ctx, "B_DHZK"));

        std::string expected = kLeaveTest + "D_HZK0\r1";
        std::size_t at = 0;
        for (std::size_t i = 0; i < e.frames.size(); ++i) {
            // The length goes in one byte, so a full frame of 128 is sent as 0x80.
            expected += {static_cast<char>(i), static_cast<char>(e.frames[i])};
            expected += file.substr(at, e.frames[i]);
            at += e.frames[i];
        }
        expected += {e.endSequence, '\0'};
        ASSERT_TRUE(f.host.waitForTranscript(expected.size(), std::chrono::seconds(1)));
        EXPECT_EQ(f.wire(), expected);
        const sim::Received got = f.received();
        EXPECT_EQ(got.what, "font");
        EXPECT_TRUE(got.complete);
        EXPECT_EQ(got.fault, "");
        EXPECT_EQ(got.bytes, file);
        EXPECT_EQ(f.shell.status[2], "字库下载成功");
        EXPECT_TRUE(f.shell.messages().empty());
        // One pending window message is dispatched per full 128-byte frame: 300 and 256 bytes give
        // 2, an empty file 0.
        EXPECT_EQ(f.shell.dispatched, static_cast<int>(e.size / 128));
        f.expectAllClosed(before);
    }
}

TEST(PictureDownload, EachButtonSendsItsKindAndTheConvertedPicture) {
    const struct {
        const char* button;
        std::string handshake;
        const char* what;
        // A negative height is a top-down bitmap; each kind must still deliver the same converted
        // pixels.
        std::int32_t height;
    } kinds[] = {
        {"B_FACEBMP", "D_HZK1\r2", "boot", 320},
        {"B_OFFBMP", "D_HZK2\r3", "off", -320},
        {"B_GRDBMP", "D_HZK3\r4", "wallpaper", 320},
    };
    for (const auto& k : kinds) {
        SCOPED_TRACE(k.button);
        UpdateFixture f;
        // Timers 2, 3 and 4 start running so the end of the test can show that the picture
        // download stops them.
        for (int timer : {2, 3, 4}) f.shell.timers[timer] = true;
        f.choose("picture.bmp", bitmapFile({.height = k.height}));
        const auto before = openDescriptors();
        auto ctx = f.context();
        ASSERT_TRUE(downloadClicked(ctx, k.button));

        EXPECT_EQ(f.shell.calls.front(), "open file 图片文件(*.bmp)|*.bmp");
        const sim::Received got = f.received();
        EXPECT_EQ(got.what, k.what);
        EXPECT_TRUE(got.complete);
        EXPECT_EQ(got.fault, "");
        EXPECT_EQ(got.bytes, pictureRgb());
        // 1800 full frames, then one of length 0 with sequence byte 8 and the end frame 10.
        const std::string wire = f.wire();
        const std::size_t frames = kLeaveTest.size() + k.handshake.size();
        EXPECT_EQ(wire.substr(0, frames), kLeaveTest + k.handshake);
        // 230400 picture bytes make 1800 frames of 128 data bytes, each 130 bytes on the wire,
        // plus two 2-byte frames at the end.
        EXPECT_EQ(wire.size(), frames + 1800 * 130 + 4);
        // Sequence bytes wrap at 256: frame 1799 carries 1799 - 7 * 256 = 7, with the full length
        // 0x80.
        EXPECT_EQ(wire.substr(frames + 1799 * 130, 2), "\x07\x80"s);
        // The same wrap turns 1800 into 8 for the empty frame and 1802 into 10 for the end frame.
        EXPECT_EQ(wire.substr(wire.size() - 4), "\x08\x00\x0A\x00"s);
        EXPECT_EQ(f.shell.status[2], "文件下载成功");
        EXPECT_EQ(f.shell.dispatched, 1800);
        for (int timer : {2, 3, 4}) EXPECT_FALSE(f.shell.timers[timer]) << timer;
        f.expectAllClosed(before);
    }
}

TEST(Download, TheTerminalMayTakeTenReadsToGetReady) {
    UpdateFixture f;
    // The ready acknowledgement comes only on the tenth read; one read later (ack-on=11) is a
    // failure row below.
    f.fault("D_HZK_DIGIT:ack-on=10");
    f.choose("hzk.bin", patternBytes(200));
    auto ctx = f.context();
    EXPECT_TRUE(downloadClicked(ctx, "B_DHZK"));
    EXPECT_EQ(f.received().bytes, patternBytes(200));
}

TEST(Download, FilesThatCannotBeSentAreRefusedBeforeAnythingIsSent) {
    const std::string whole = bitmapFile();
    const struct {
        const char* button;
        std::string name;  // created unless empty bytes are asked for with missing
        std::string bytes;
        bool missing;
        // Shell calls expected after the file dialog: a refused file gives a message, and a
        // missing font library also a failed status first.
        std::vector<std::string> calls;  // after the file dialog
    } cases[] = {
        {"B_DHZK", "Hzk16.bin", "font", false, {"message error 错误信息: 文件名错误"}},
        {"B_DHZK", "hzk16.bin", "", true, {"status 2: 字库下载失败", "message error 字库错误: 未找到字库文件"}},
        {"B_FACEBMP", "boot.bmp", "", true, {"message error 错误信息: 未找到相应的文件"}},
        {"B_OFFBMP", "off.bmp", bitmapFile({.bitsPerPixel = 8}), false, {"message error 错误信息: 文件格式错误"}},
        {"B_GRDBMP", "short.bmp", whole.substr(0, whole.size() - 100), false,
         {"message error 错误信息: 文件格式错误"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        UpdateFixture f;
        // A missing file is offered by the dialog without being created on disk.
        if (c.missing) f.shell.files.push_back(f.dir + "/" + c.name);
        else f.choose(c.name, c.bytes);
        const auto before = openDescriptors();
        auto ctx = f.context();
        EXPECT_FALSE(downloadClicked(ctx, c.button));
        EXPECT_EQ(std::vector<std::string>(f.shell.calls.begin() + 1, f.shell.calls.end()), c.calls);
        EXPECT_EQ(f.wire(), "");
        expectNoneLeft(before);
    }
}

TEST(Download, AFontLibraryNeedsHzkInCapitalsOrSmallLettersAndTheWholePathCounts) {
    const std::string longFolder(200, 'x');
    // Capital HZK, lower-case hzk in a folder name, and hzk after 200 characters of folder all
    // pass, so the whole path is searched.
    for (const std::string& name : {"HZK16"s, "lib/hzk/a.bin"s, longFolder + "/hzk.bin"}) {
        SCOPED_TRACE(name);
        UpdateFixture f;
        f.choose(name, "font bytes");
        auto ctx = f.context();
        EXPECT_TRUE(downloadClicked(ctx, "B_DHZK"));
        EXPECT_EQ(f.received().bytes, "font bytes");
    }
}

TEST(Download, ACancelledDialogOrAnotherButtonDoesNothing) {
    UpdateFixture f;
    auto ctx = f.context();
    EXPECT_FALSE(downloadClicked(ctx, "B_FACEBMP"));
    EXPECT_FALSE(downloadClicked(ctx, "BReadv"));
    EXPECT_EQ(f.shell.calls, std::vector<std::string>{"open file 图片文件(*.bmp)|*.bmp"});
    EXPECT_EQ(f.wire(), "");
}

// A picture that is not an exact 240 x 320 24-bit bitmap goes to the other pictures' source;
// an exact one never does and goes as it always went, and one of that shape that fails the
// bitmap checks (damaged) is refused as it always was.
TEST(PictureDownload, OtherPicturesAreSentAsTheirSourceDecides) {
    using Outcome = ConvertedPicture::Outcome;
    const std::string converted = patternBytes(230400, 7);
    const std::string exact = bitmapFile();
    const struct {
        std::string bytes;
        Outcome outcome;
        // Whether the source must be asked; an exact bitmap is sent by the built-in reader and
        // never reaches it.
        bool asked;
        std::string sent;  // empty: nothing was sent
        std::vector<std::string> calls;  // after the file dialog, when nothing was sent
    } cases[] = {
        {exact, Outcome::Declined, false, pictureRgb(), {}},
        {bitmapFile({.statedSize = 230456}), Outcome::Ready, false, "", {"message error 错误信息: 文件格式错误"}},
        {exact.substr(0, exact.size() - 100), Outcome::Ready, false, "", {"message error 错误信息: 文件格式错误"}},
        {bitmapFile({.bitsPerPixel = 8}), Outcome::Ready, true, converted, {}},
        {"a png", Outcome::Ready, true, converted, {}},
        {"a png", Outcome::Declined, true, "", {}},
        {"not a picture", Outcome::Unreadable, true, "", {"message error 错误信息: 文件格式错误"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.bytes.substr(0, 13));
        UpdateFixture f;
        const std::string path = f.choose("picture.png", c.bytes);
        std::vector<std::string> asked;
        // Records each path the source is given and answers with the row's outcome and the
        // converted bytes.
        const PictureSource other = [&](const std::string& p) {
            asked.push_back(p);
            return ConvertedPicture{c.outcome, PictureImage(converted.begin(), converted.end())};
        };
        const auto before = openDescriptors();
        auto ctx = f.context();
        EXPECT_EQ(downloadClicked(ctx, "B_GRDBMP", other), !c.sent.empty());

        // With a source, the wallpaper dialog offers the listed picture types as well as bitmaps.
        EXPECT_EQ(f.shell.calls.front(),
                  "open file 所有图片|*.bmp;*.png;*.jpg;*.jpeg;*.gif;*.BMP;*.PNG;*.JPG;*.JPEG;*.GIF|图片文件(*.bmp)|*.bmp");
        EXPECT_EQ(asked, c.asked ? std::vector<std::string>{path} : std::vector<std::string>{});
        if (c.sent.empty()) {
            EXPECT_EQ(std::vector<std::string>(f.shell.calls.begin() + 1, f.shell.calls.end()), c.calls);
            EXPECT_EQ(f.wire(), "");
        } else {
            EXPECT_EQ(f.received().bytes, c.sent);
            EXPECT_EQ(f.wire().size(), kLeaveTest.size() + "D_HZK3\r4"s.size() + 1800 * 130 + 4);
            EXPECT_EQ(f.shell.status[2], "文件下载成功");
        }
        f.expectAllClosed(before);
    }
}

// Each way the terminal can fail a download. The font library of 1000 bytes has seven full
// frames (0 to 6) and a short one.
struct Failure {
    // Fault name given to the fixture: the step it hits and how the terminal misbehaves there.
    const char* fault;
    bool duringHandshake;  // the notice closes before the message then
};

void PrintTo(const Failure& f, std::ostream* os) { *os << f.fault; }

class DownloadFailure : public ::testing::TestWithParam<Failure> {};

TEST_P(DownloadFailure, SaysNoReplyAndClosesEverything) {
    const Failure& c = GetParam();
    UpdateFixture f;
    // tail holds the last shell calls of the run, which the order checks below compare.
    const auto tail = f.failingRun(c.fault, "hzk.bin", patternBytes(1000),
                                   [](TerminalContext& ctx) { return downloadClicked(ctx, "B_DHZK"); });
    const std::string message = "message error 错误信息: 无应答错误";
    const std::string failed = "status 2: 字库下载失败";
    // A failure while still handshaking closes the progress notice before the message; a failure
    // between frames shows the message first.
    if (c.duringHandshake) EXPECT_EQ(tail, (std::vector<std::string>{"progress close", "progress 0", message, failed}));
    else EXPECT_EQ(tail, (std::vector<std::string>{message, "progress close", "progress 0", failed}));
    EXPECT_EQ(f.shell.messages().size(), 1u);
    EXPECT_FALSE(f.received().complete);
}

// Handshake rows fail on D_HZK or its digit step, including an acknowledgement one read too late;
// frame rows fail at frame 5, inside the seven full frames.
INSTANTIATE_TEST_SUITE_P(EveryRow, DownloadFailure,
                         ::testing::Values(Failure{"D_HZK:silence", true}, Failure{"D_HZK:wrong-ack", true},
                                           Failure{"D_HZK_DIGIT:silence", true},
                                           Failure{"D_HZK_DIGIT:wrong-ack", true},
                                           Failure{"D_HZK_DIGIT:ack-on=11", true},
                                           Failure{"D_FRAME5:silence", false},
                                           Failure{"D_FRAME5:wrong-ack", false},
                                           Failure{"D_FRAME5:disconnect=0", false}));

}  // namespace
}  // namespace tq
