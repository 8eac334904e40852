// A save killed at any moment leaves the parameter file as it was before or as the save makes
// it, whole: a child process saves two sets of settings over the file in turn, and is killed
// with SIGKILL at random moments, many times.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <random>
#include <thread>

#include "cli_run.h"
#include "paramfile/param_file_ops.h"
#include "shell/recording_shell.h"

namespace tq {
namespace {

namespace fs = std::filesystem;

struct CrashSafeSave : TempDirTest {
    FileOutcome save(SettingsModel& model, const std::string& path) {
        shell.calls.clear();
        shell.files.push_back(path);
        return saveParamFile(model, shell);  // the replace question is answered OK
    }
    RecordingShell shell;
};

TEST_F(CrashSafeSave, AKilledSaveLeavesTheOldFileOrTheNewOneWhole) {
    SettingsModel first, second;
    first.setText("MAutoAMess", GbkText("busy"));
    second.setText("MAutoAMess", GbkText("call back"));
    second.setText("E_username", GbkText("other name"));
    second.setValue("TA", 7);
    for (int row = 1; row <= 100; ++row) second.setCell("SGPhoneBook", 1, row, GbkText("name " + std::to_string(row)));

    // The two files as a save over the other one writes them.
    const std::string path = dir + "/params.ini";
    ASSERT_EQ(save(first, path), FileOutcome::Done);
    ASSERT_EQ(save(second, path), FileOutcome::Done);
    const std::string secondBytes = readAll(path);
    ASSERT_EQ(save(first, path), FileOutcome::Done);
    const std::string firstBytes = readAll(path);
    ASSERT_NE(firstBytes.size(), secondBytes.size());

    constexpr int kKills = 200;
    std::mt19937 rng(350);
    std::uniform_int_distribution<int> moment(0, 15000);  // microseconds: a save takes a few ms
    int sawFirst = 0, sawSecond = 0;
    for (int kill = 0; kill < kKills; ++kill) {
        const pid_t child = ::fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            for (;;) {
                (void)save(second, path);
                (void)save(first, path);
            }
        }
        std::this_thread::sleep_for(std::chrono::microseconds(moment(rng)));
        ASSERT_EQ(::kill(child, SIGKILL), 0);
        int status = 0;
        ASSERT_EQ(::waitpid(child, &status, 0), child);
        ASSERT_TRUE(WIFSIGNALED(status));

        const std::string now = readAll(path);
        ASSERT_TRUE(now == firstBytes || now == secondBytes) << "after kill " << kill << ": " << now.size() << " bytes, not " << firstBytes.size()
                                                        << " or " << secondBytes.size();
        (now == firstBytes ? sawFirst : sawSecond)++;
    }
    // The kills came at different moments: both files were found.
    EXPECT_GT(sawFirst, 0);
    EXPECT_GT(sawSecond, 0);

    // A kill part-way leaves at most its own temporary file beside the target, never the target
    // in pieces; what it left does not stop the next save.
    EXPECT_EQ(save(second, path), FileOutcome::Done);
    EXPECT_EQ(readAll(path), secondBytes);
    int leftovers = 0;
    for (const auto& e : fs::directory_iterator(dir))
        if (e.path().filename().string().starts_with(".tq350-save-")) ++leftovers;
    RecordProperty("temporary_files_left", leftovers);
}

}  // namespace
}  // namespace tq
