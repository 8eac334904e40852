// Files read whole (parameter files, backup images) that are not what a person means to open:
// devices, folders, pipes, files larger than any real one, files whose reading fails. Each is
// refused at once with a message, before it is read.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "cli_run.h"
#include "odd_files.h"
#include "paramfile/param_file_ops.h"
#include "shell/recording_shell.h"

namespace tq {
namespace {

namespace fs = std::filesystem;

// Fixture that queues the path in shell.files before calling loadParamFile with its own model,
// state and shell, so each case reaches the loader through the shell's file choice.
struct ParamFileLimits : TempDirTest {
    FileOutcome load(const std::string& path) {
        shell.files.push_back(path);
        return loadParamFile(model, state, shell);
    }
    SettingsModel model;
    AppState state;
    RecordingShell shell;
};

TEST_F(ParamFileLimits, LoadingRefusesWhatIsNoParameterFileAtOnce) {
    // Every odd file gets a .ini name, so only its type or size can set it apart from a real
    // parameter file.
    fs::create_directory(dir + "/folder.ini");
    fifo(dir + "/pipe.ini");
    // 4 << 20 is 4194304 bytes, twice the 2097152-byte limit the expected message quotes; the file
    // is sparse, so it costs no disk room.
    sparseFile(dir + "/big.ini", 4 << 20);
    // A link to a device that never ends; it must get the same not-found message as the folder and
    // the pipe, and within the time limit, so it has to be refused before any read.
    fs::create_symlink("/dev/zero", dir + "/zero.ini");
    fs::create_symlink("/proc/self/mem", dir + "/failing.ini");  // a read of it fails (EIO)
    // Each path is paired with the single message the shell must record; the size message quotes
    // the file's size and the limit, both in bytes.
    const std::pair<std::string, std::string> cases[] = {
        {dir + "/zero.ini", "错误信息: 文件" + dir + "/zero.ini不存在!"},
        {dir + "/folder.ini", "错误信息: 文件" + dir + "/folder.ini不存在!"},
        {dir + "/pipe.ini", "错误信息: 文件" + dir + "/pipe.ini不存在!"},
        {dir + "/big.ini", "错误信息: 文件" + dir + "/big.ini过大: 4194304 字节, 参数文件不能超过 2097152 字节"},
        {dir + "/failing.ini", "错误信息: 文件" + dir + "/failing.ini无法读取!"},
    };
    for (const auto& [path, message] : cases) {
        SCOPED_TRACE(path);
        // Clearing the recorded calls leaves messages() holding only this case's output.
        shell.calls.clear();
        // quickly fails the case if loading takes two seconds or more, which catches a loader that
        // blocks opening the pipe or keeps reading the device.
        EXPECT_EQ(quickly([&] { return load(path); }), FileOutcome::Failed);
        EXPECT_EQ(shell.messages(), std::vector<std::string>{message});
    }

    // At the limit a file still loads (it is read, and its keys are all absent).
    std::string limit = "[TQ350]\r\n";
    // resize pads the header with ';' up to exactly kLargestParamFile bytes, so a file whose size
    // equals the limit must be accepted.
    limit.resize(kLargestParamFile, ';');
    std::ofstream(dir + "/limit.ini", std::ios::binary) << limit;
    shell.calls.clear();
    EXPECT_EQ(load(dir + "/limit.ini"), FileOutcome::Done);
    EXPECT_TRUE(shell.messages().empty());
}

TEST_F(ParamFileLimits, SavingOverAHugeFileRefusesAndLeavesIt) {
    const std::string path = dir + "/big.ini";
    // 3 << 20 is 3145728 bytes, the size the expected error quotes.
    sparseFile(path, 3 << 20);
    shell.files.push_back(path);
    // The overwrite question comes first and the size error after it, so the size is checked once
    // the user agrees to overwrite.
    EXPECT_EQ(quickly([&] { return saveParamFile(model, shell); }), FileOutcome::Failed);
    EXPECT_EQ(shell.messages(), (std::vector<std::string>{"提示信息: 文件[" + path + "]已存在,是否覆盖?",
                                                          "错误信息: 文件" + path +
                                                              "过大: 3145728 字节, 参数文件不能超过 2097152 字节"}));
    // The file keeps its full size, so the refusal comes before anything is written.
    EXPECT_EQ(fs::file_size(path), 3u << 20);
}

struct ImageLimits : TempDirTest {};

TEST_F(ImageLimits, RestoreRefusesWhatIsNoBackupImageBeforeOpeningThePort) {
    fs::create_directory(dir + "/folder.img");
    fifo(dir + "/pipe.img");
    // 1LL << 32 is 4294967296 bytes, far above either size the message allows, 32768 or 4096.
    sparseFile(dir + "/big.img", 1LL << 32);
    const std::pair<std::string, std::string> cases[] = {
        {"/dev/zero", "tq350: cannot read /dev/zero: not a file\n"},
        {dir + "/folder.img", "tq350: cannot read " + dir + "/folder.img: not a file\n"},
        {dir + "/pipe.img", "tq350: cannot read " + dir + "/pipe.img: not a file\n"},
        {dir + "/big.img", "tq350: " + dir +
                               "/big.img holds 4294967296 bytes: a memory image holds 32768 (all eight sectors) or "
                               "4096 (sector 0)\n"},
    };
    for (const auto& [path, message] : cases) {
        SCOPED_TRACE(path);
        // --com names a tty that does not exist, so exit code 1 with exactly the expected text can
        // only come from the file check.
        const CliOutcome r = quickly([&] { return runCli({"restore", path, "--yes", "--com", dir + "/no-such-tty"}); });
        EXPECT_EQ(r.code, 1);
        EXPECT_EQ(r.err, message);
    }
}

}  // namespace
}  // namespace tq
