#pragma once
// Files that are not what a person means to open, and a check that a job refusing them does
// not wait.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <chrono>
#include <fstream>
#include <string>

namespace tq {

// A file of that size that takes no room: its bytes are all holes.
inline void sparseFile(const std::string& path, long long size) {
    std::ofstream(path, std::ios::binary).flush();
    ASSERT_EQ(::truncate(path.c_str(), size), 0) << path;
}

inline void fifo(const std::string& path) { ASSERT_EQ(::mkfifo(path.c_str(), 0600), 0) << path; }

// Runs f and checks it ended quickly: none of these may wait for anything.
template <class F>
auto quickly(F f) {
    const auto start = std::chrono::steady_clock::now();
    auto result = f();
    EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(2));
    return result;
}

}  // namespace tq
