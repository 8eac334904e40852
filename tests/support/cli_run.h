#pragma once
// Running a headless command in the test process with its output captured, and a temporary
// folder for its files.
#include <gtest/gtest.h>
#include <stdlib.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "cli/cli.h"
#include "temp_folder.h"

namespace tq {

struct CliOutcome {
    int code;
    std::string out, err;
};

inline CliOutcome runCli(std::vector<std::string> args) {
    testing::internal::CaptureStdout();
    testing::internal::CaptureStderr();
    int code = cli::run(args).value_or(-1);
    CliOutcome r{code, testing::internal::GetCapturedStdout(), ""};
    r.err = testing::internal::GetCapturedStderr();
    return r;
}

inline std::string readAll(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
}

class TempDirTest : public ::testing::Test {
protected:
    void SetUp() override {
        dir = makeTempFolder("tq350-cli");
        ASSERT_FALSE(dir.empty());
    }
    void TearDown() override { std::filesystem::remove_all(dir); }
    std::string dir;
};

}  // namespace tq
