/*
 * Drives updateDspClicked and UpdateDspProg through an UpdateFixture and checks the DSP program
 * transfer byte for byte: a request text, a 68-byte header carrying the file size and cell count,
 * then one 68-byte cell per 64 bytes of file. expectedWire builds that stream so the success cases
 * compare the whole wire, and the simulated terminal must end up holding the file. Other tests
 * cover the name rule, progress steps, refusals before sending, a port that cannot be opened and,
 * as parameterised rows, each wrong answer with its exact message text.
 */
#include "update/dsp_update.h"

#include <gtest/gtest.h>

#include <unistd.h>

#include "fake_system.h"
#include "update_fixture.h"

namespace tq {
namespace {

using namespace std::string_literals;

// What the wire must carry for a file: the request, the header and the cells.
std::string expectedWire(const std::string& file, int cells, std::size_t lastLength) {
    // Request text, then four fixed bytes, 56 zero bytes, and the file size and cell count as
    // 4-byte little-endian values: a 68-byte header.
    std::string w = "DSP_UPDATE\r" + "\x78\x56\x34\x12"s + std::string(56, '\0') +
                    le(static_cast<std::uint32_t>(file.size()), 4) + le(static_cast<std::uint32_t>(cells), 4);
    for (int i = 0; i < cells; ++i) {
        // Each cell but the last carries 64 bytes; the last carries lastLength, which is 64 when
        // the size is a multiple of 64.
        const std::size_t length = i == cells - 1 ? lastLength : 64;
        // A cell is its 2-byte little-endian index, the length, a zero byte and the data
        // zero-padded to 64 bytes: 68 bytes each.
        w += le(static_cast<std::uint32_t>(i), 2) + static_cast<char>(length) + '\0' +
             file.substr(static_cast<std::size_t>(i) * 64, length) + std::string(64 - length, '\0');
    }
    return w;
}

TEST(DspUpdate, SendsTheHeaderAndEveryCellAndTheTerminalHoldsTheFile) {
    const struct {
        const char* name;
        std::size_t size;
        int cells;
        std::size_t lastLength;
        // Optional fault; replying O to the last cell must succeed as the usual ending does.
        const char* fault;
    } examples[] = {
        {"100 bytes", 100, 2, 36, nullptr},
        {"a multiple of 64, ended by 'E', 0, 0", 128, 2, 64, nullptr},
        {"a multiple of 64, ended by 'O'", 128, 2, 64, "DSP_CELL1:reply=O"},
        {"empty", 0, 0, 0, nullptr},
    };
    for (const auto& e : examples) {
        SCOPED_TRACE(e.name);
        UpdateFixture f;
        if (e.fault) f.fault(e.fault);
        const std::string file = patternBytes(e.size);
        f.choose("DSP.bin", file);
        const auto before = openDescriptors();
        auto ctx = f.context();
        ASSERT_TRUE(updateDspClicked(ctx));

        EXPECT_EQ(f.wire(), expectedWire(file, e.cells, e.lastLength));
        const sim::Received got = f.received();
        EXPECT_TRUE(got.complete);
        EXPECT_EQ(got.fault, "");
        EXPECT_EQ(got.bytes, file);
        EXPECT_TRUE(f.shell.messages().empty());
        EXPECT_EQ(f.shell.status[2], "文件下载成功");
        // A window message is dispatched per full 64-byte cell: 100 bytes give 1, 128 give 2.
        EXPECT_EQ(f.shell.dispatched, static_cast<int>(e.size / 64));
        f.expectAllClosed(before);
    }
}

TEST(DspUpdate, ShowsProgressEveryTwentyCellsAndLetsTheWindowRepaintWhileBusy) {
    // Watches the busy mark whenever the job lets the window handle a message.
    struct WatchingShell : RecordingShell {
        const AppState* state = nullptr;
        int busy = 0;
        void dispatchOnePending() override {
            RecordingShell::dispatchOnePending();
            // Counts only dispatches made while the terminal is marked busy.
            if (state->terminalBusy) ++busy;
        }
    };
    UpdateFixture f;
    WatchingShell shell;
    shell.state = &f.state;
    // 41 full cells and a last one of a single byte, 42 cells in all.
    shell.files.push_back(f.choose("DSP.bin", patternBytes(41 * 64 + 1)));
    TerminalContext ctx{f.model, f.state, shell, f.link, std::string(kPort), {}, {}};
    ASSERT_TRUE(updateDspClicked(ctx));

    // Progress is bytes sent * 100 / size, cut down: after cell 0, 64 * 100 / 2625 = 2; after cell
    // 20, 1344 bytes give 51; after cell 40, 2624 bytes give 99, so 100 comes only at the end.
    const std::vector<std::string> expected = {
        "open file 二进制文件(*.bin)|*.bin", "status 2: 升级DSP程序", "progress caption: 升级DSP程序",
        "progress 0", "progress label: 正在下载文件,请稍候...", "progress cancel not offered", "progress show",
        "progress 2", "progress 51", "progress 99",  // after cells 0, 20 and 40 of 2625 bytes
        "status 2: 文件下载成功", "progress 100", "progress close", "progress 0"};
    EXPECT_EQ(shell.calls, expected);
    EXPECT_EQ(shell.dispatched, 41);
    // Each dispatch happened while the busy mark was set, and the mark is cleared afterwards.
    EXPECT_EQ(shell.busy, 41);
    EXPECT_FALSE(f.state.terminalBusy);
}

TEST(DspUpdate, OnlyAPathWithCapitalDspPassesAndTheWholePathIsUsed) {
    const std::string longFolder(200, 'x');  // the name check and the file lie past 190 characters
    const struct {
        std::string name;
        bool accepted;
    } cases[] = {
        {"dsp/program.bin", false},
        {"Dsp_program.bin", false},
        {"DSP/program.bin", true},
        {"prog_DSP.bin", true},
        {longFolder + "/DSP.bin", true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        UpdateFixture f;
        const std::string file = patternBytes(70);
        f.choose(c.name, file);
        auto ctx = f.context();
        // Only a capital DSP anywhere in the path passes; dsp and Dsp are refused with the name
        // error and nothing sent.
        EXPECT_EQ(updateDspClicked(ctx), c.accepted);
        if (c.accepted) {
            EXPECT_EQ(f.received().bytes, file);
        } else {
            EXPECT_EQ(f.shell.messages(), std::vector<std::string>{"错误信息: 文件名错误"});
            EXPECT_EQ(f.wire(), "");
        }
    }
}

TEST(DspUpdate, ACancelledDialogDoesNothing) {
    UpdateFixture f;
    auto ctx = f.context();
    EXPECT_FALSE(updateDspClicked(ctx));
    EXPECT_EQ(f.shell.calls, std::vector<std::string>{"open file 二进制文件(*.bin)|*.bin"});
    EXPECT_EQ(f.wire(), "");
}

TEST(DspUpdate, AFileThatCannotBeSentIsRefusedBeforeAnythingIsSent) {
    UpdateFixture f;
    // One byte over the largest program taken (sparse: nothing is written).
    const std::string huge = f.dir + "/DSP_huge.bin";
    { std::ofstream touch(huge); }
    // 16 << 20 is 16777216, the largest size taken, so this file is one byte over.
    ASSERT_EQ(::truncate(huge.c_str(), (16 << 20) + 1), 0);
    const struct {
        std::string path;
        std::string message;
    } cases[] = {
        {f.dir + "/DSP_missing.bin", "错误信息: 打开文件错误"},
        {f.dir, "错误信息: 打开文件错误"},  // a folder whose path holds the name
        {huge, "错误信息: DSP文件过大: 16777217 字节, 不能超过 16777216 字节"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.path);
        // The cases share one fixture, so each starts from an empty call list.
        f.shell.calls.clear();
        const auto before = openDescriptors();
        auto ctx = f.context();
        // Called with the path directly, skipping the file dialog.
        EXPECT_FALSE(UpdateDspProg(ctx, c.path));
        EXPECT_EQ(f.shell.calls, std::vector<std::string>{"message error " + c.message});
        expectNoneLeft(before);
    }
    EXPECT_EQ(f.wire(), "");
}

TEST(DspUpdate, APortThatCannotBeOpenedClosesTheNoticeAndTheFile) {
    UpdateFixture f;
    const std::string path = f.choose("DSP.bin", patternBytes(10));
    const auto before = openDescriptors();
    auto ctx = f.context();
    ctx.port = "/nonexistent/tty";
    EXPECT_FALSE(UpdateDspProg(ctx, path));
    EXPECT_EQ(firstLines(f.shell.messages()), std::vector<std::string>{"错误信息: 打开串口/nonexistent/tty错误"});
    f.expectAllClosed(before);
}

// Each way the terminal can answer wrongly, with the text and caption it gives. Files of 200
// bytes have three full cells (0, 1, 2) and a short last one (3). (A silent terminal fails the
// first row as a wrong answer does, only after the 20 s its 100-byte read allows.)
struct Failure {
    // Fault given to the fixture, naming the step it hits and the misbehaviour.
    const char* fault;
    // The exact text expected, in which refuse=258 shows as the bytes 0x1 0x2 and 772 as 0x3 0x4.
    const char* message;
};

void PrintTo(const Failure& f, std::ostream* os) { *os << f.fault; }

class DspFailure : public ::testing::TestWithParam<Failure> {};

TEST_P(DspFailure, ShowsItsTextThenClosesEverything) {
    const Failure& c = GetParam();
    UpdateFixture f;
    const auto tail = f.failingRun(c.fault, "DSP.bin", patternBytes(200), &updateDspClicked);
    EXPECT_EQ(f.shell.messages(), std::vector<std::string>{c.message});
    // Shown while the notice is still up; the notice closes after it, and the status bar ends
    // with the failure.
    EXPECT_EQ(tail, (std::vector<std::string>{"message error " + std::string(c.message), "progress close",
                                              "progress 0", "status 2: 文件下载失败"}));
}

// Header failures, full-cell failures and last-cell failures each have their own texts; the last
// cell's are marked last1 for a refusal and last2 for silence or a wrong reply.
INSTANTIATE_TEST_SUITE_P(
    EveryRow, DspFailure,
    ::testing::Values(
        Failure{"DSP_UPDATE:wrong-ack", "错误信息: DSP无应答错误"},
        Failure{"DSP_UPDATE:reply=DD", "错误信息: DSP无应答错误"},
        Failure{"DSP_UPDATE:disconnect=1", "错误信息 : 发送DSP文件头错误"},
        Failure{"DSP_HEAD:refuse=258", "错误信息 : 设备接收DSP文件头错误 0x1 0x2"},
        Failure{"DSP_HEAD:silence", "错误信息: 没有收到来自设备的开始收信元信息  NOBw=0 0x0 0x0 0x0"},
        Failure{"DSP_HEAD:reply=OK", "错误信息: 没有收到来自设备的开始收信元信息  NOBw=2 0x0 0x4b 0x4f"},
        Failure{"DSP_CELL1:refuse=772", "错误信息 : 设备接收DSP信元错误 i=1 0x3 0x4"},
        Failure{"DSP_CELL0:refuse=0", "错误信息 : 设备接收DSP信元错误 i=0 NOBw=2"},
        Failure{"DSP_CELL2:refuse=0", "错误信息 : 设备接收DSP信元错误 i=2 NOBw=2"},  // a short cell is to come
        Failure{"DSP_CELL1:silence", "错误信息 : 设备接收DSP信元错误 i=1 NOBw=0"},
        Failure{"DSP_CELL1:disconnect=0", "错误信息 : 设备接收DSP信元错误 i=1 NOBw=0"},
        Failure{"DSP_CELL3:refuse=1", "错误信息 : 设备接收DSP信元错误 last1 0x0 0x1"},
        Failure{"DSP_CELL3:silence", "错误信息 : 设备接收DSP信元错误 last2 NOBw=0 0x0  0x0 0x0"},
        Failure{"DSP_CELL3:reply=O", "错误信息 : 设备接收DSP信元错误 last2 NOBw=1 0x0  0x0 0x4f"}));

}  // namespace
}  // namespace tq
