// Files sent to the terminal (DSP programs, font libraries) that are not what a person means to
// send: devices, folders, pipes, files larger than any real one, files that shrink while they
// are sent. Each ends with a message; nothing is sent for a file refused.
#include <gtest/gtest.h>
#include <unistd.h>

#include <atomic>
#include <filesystem>
#include <functional>
#include <regex>
#include <thread>

#include "odd_files.h"
#include "update/download.h"
#include "update/dsp_update.h"
#include "update_fixture.h"

namespace tq {
namespace {

namespace fs = std::filesystem;

// Shrinks a file to `size` bytes once the terminal has received `count` bytes, while the job
// that reads it is under way (the medium gave out, or someone else cut the file).
class Shrinker {
public:
    Shrinker(sim::PtyHost& host, std::string path, std::size_t count, long long size)
        : thread_([&host, path = std::move(path), count, size, this] {
              while (!stop_ && !host.waitForTranscript(count, std::chrono::milliseconds(10))) {
              }
              if (!stop_) done_ = ::truncate(path.c_str(), size) == 0;
          }) {}
    ~Shrinker() {
        stop_ = true;
        thread_.join();
    }
    bool done() const { return done_; }

private:
    std::atomic<bool> stop_{false}, done_{false};
    std::thread thread_;
};

struct DownloadLimits : testing::Test, UpdateFixture {
    // Sends a DSP program of `size` bytes and cuts it to 1000 bytes while the terminal is slow
    // to answer cell `slowCell`: the transfer ends with the message `said` matches.
    void shrinkWhileSendingDsp(std::size_t size, int slowCell, const char* said) {
        const std::string path = choose("DSP.bin", patternBytes(size));
        fault("DSP_CELL" + std::to_string(slowCell) + ":delay=300");
        Shrinker cut(host, path, 11 + 68 + static_cast<std::size_t>(slowCell + 1) * 68, 1000);
        auto ctx = context();
        EXPECT_FALSE(UpdateDspProg(ctx, path));
        EXPECT_TRUE(cut.done());
        ASSERT_EQ(shell.messages().size(), 1u);
        EXPECT_TRUE(std::regex_match(shell.messages()[0], std::regex(said))) << shell.messages()[0];
        EXPECT_FALSE(received().complete);
        EXPECT_FALSE(link.isOpen());
    }

    // Runs the job on a file that is no regular file, with the sim watching: nothing is sent.
    void refused(const std::string& path, const std::function<bool(TerminalContext&)>& job,
                 const std::vector<std::string>& said) {
        SCOPED_TRACE(path);
        shell.calls.clear();
        const auto before = openDescriptors();
        auto ctx = context();
        EXPECT_FALSE(quickly([&] { return job(ctx); }));
        EXPECT_EQ(shell.messages(), said);
        EXPECT_TRUE(wire().empty());
        EXPECT_FALSE(link.isOpen());
        expectNoneLeft(before);
    }
};

TEST_F(DownloadLimits, ADspProgramMustBeAFileOfAtMostSixteenMebibytes) {
    fs::create_directory(dir + "/DSP.dir");
    fifo(dir + "/DSP.fifo");
    sparseFile(dir + "/DSP.big", 3LL << 30);
    auto dsp = [](const std::string& path) { return [path](TerminalContext& ctx) { return UpdateDspProg(ctx, path); }; };
    for (const std::string& path : {std::string("/dev/zero"), dir + "/DSP.dir", dir + "/DSP.fifo"})
        refused(path, dsp(path), {"错误信息: 打开文件错误"});
    refused(dir + "/DSP.big", dsp(dir + "/DSP.big"),
            {"错误信息: DSP文件过大: 3221225472 字节, 不能超过 16777216 字节"});
}

TEST_F(DownloadLimits, AFontLibraryMustBeAFileOfAtMostFourMebibytes) {
    fs::create_symlink("/dev/zero", dir + "/HZK.zero");
    fs::create_directory(dir + "/HZK.dir");
    fifo(dir + "/HZK.fifo");
    sparseFile(dir + "/HZK.big", (4 << 20) + 1);
    auto font = [this](const std::string& path) {
        return [this, path](TerminalContext& ctx) {
            shell.files.push_back(path);
            return downloadClicked(ctx, "B_DHZK");
        };
    };
    for (const std::string& path : {dir + "/HZK.zero", dir + "/HZK.dir", dir + "/HZK.fifo"})
        refused(path, font(path), {"字库错误: 未找到字库文件"});
    refused(dir + "/HZK.big", font(dir + "/HZK.big"), {"字库错误: 字库文件过大: 4194305 字节, 不能超过 4194304 字节"});
    EXPECT_EQ(shell.status[2], "字库下载失败");
}

// A file cut short while it is sent ends the transfer with a message; the terminal never hears
// that the transfer is complete. The cut comes past the file's first buffers, while the
// terminal is slow to answer one piece.
TEST_F(DownloadLimits, ADspProgramThatShrinksWhileItIsSentEndsWithAMessage) {
    shrinkWhileSendingDsp(256 << 10, 300, "错误信息 : 读DSP文件错误 i=\\d+ count = 0");
}

TEST_F(DownloadLimits, ADspProgramCutBeforeItsShortLastCellEndsWithAMessage) {
    shrinkWhileSendingDsp((256 << 10) + 10, (256 << 10) / 64 - 1, "错误信息 : 读DSP文件错误 最后一个包 count = 0");
}

TEST_F(DownloadLimits, AFontLibraryThatShrinksWhileItIsSentEndsWithAMessage) {
    const std::string path = choose("HZK16.bin", patternBytes(256 << 10));
    fault("D_FRAME300:delay=300");
    Shrinker cut(host, path, 5 + 7 + 1 + 301 * 130, 1000);  // after the leave sequence and the handshake
    auto ctx = context();
    EXPECT_FALSE(downloadClicked(ctx, "B_DHZK"));
    EXPECT_TRUE(cut.done());
    EXPECT_EQ(shell.messages(), std::vector<std::string>{"字库错误: 读字库文件错误"});
    EXPECT_EQ(shell.status[2], "字库下载失败");
    EXPECT_FALSE(received().complete);
    EXPECT_FALSE(link.isOpen());
    EXPECT_FALSE(shell.progressVisible);
}

}  // namespace
}  // namespace tq
