#pragma once
// A simulated terminal behind COM5, a folder for the files the person chooses, and what the
// terminal received.
#include <gtest/gtest.h>
#include <stdlib.h>

#include <chrono>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <set>
#include <string>
#include <thread>

#include "temp_folder.h"
#include "terminal_fixture.h"

namespace tq {

// Little-endian bytes of a number, as the frames and bitmaps carry them.
inline std::string le(std::uint32_t value, int bytes) {
    std::string out;
    for (int i = 0; i < bytes; ++i) out += static_cast<char>(value >> (8 * i));
    return out;
}

// Bytes that are not all alike, with the values a cooked line would change among them.
inline std::string patternBytes(std::size_t size, unsigned seed = 1) {
    std::string out(size, '\0');
    for (std::size_t i = 0; i < size; ++i) out[i] = static_cast<char>((i * 131 + seed * 17 + (i >> 7)) & 0xFF);
    if (size > 2) out[1] = '\r', out[2] = '\x11';
    return out;
}

// The test picture, top row first, red, green, blue.
inline std::string pictureRgb() {
    std::string out;
    for (int row = 0; row < 320; ++row)
        for (int x = 0; x < 240; ++x) {
            out += static_cast<char>((x + row) & 0xFF);
            out += static_cast<char>((x * 3 + row * 7) & 0xFF);
            out += static_cast<char>((row * 5 + 11) & 0xFF);
        }
    return out;
}

struct BitmapShape {
    std::int32_t width = 240, height = 320;  // a negative height stores the rows top-down
    int bitsPerPixel = 24;
    std::uint32_t statedSize = 230454;
};

// A bitmap file of the test picture (for another shape its pixel bytes are only filler).
inline std::string bitmapFile(BitmapShape shape = {}) {
    std::string header = "BM" + le(shape.statedSize, 4) + std::string(8, '\0') + le(40, 4) +
                         le(static_cast<std::uint32_t>(shape.width), 4) +
                         le(static_cast<std::uint32_t>(shape.height), 4) + le(1, 2) +
                         le(static_cast<std::uint32_t>(shape.bitsPerPixel), 2) + std::string(24, '\0');
    const std::string rgb = pictureRgb();
    std::string pixels;
    for (int i = 0; i < 320; ++i) {
        const int row = shape.height < 0 ? i : 319 - i;
        for (int x = 0; x < 240; ++x) {
            const std::size_t at = static_cast<std::size_t>((row * 240 + x) * 3);
            pixels += {rgb[at + 2], rgb[at + 1], rgb[at]};
        }
    }
    return header + pixels;
}

// The open descriptors of this process. A job that leaves a file or the port open adds one;
// the simulator's own close when it hangs up.
inline std::set<std::string> openDescriptors() {
    std::set<std::string> fds;
    for (const auto& e : std::filesystem::directory_iterator("/proc/self/fd")) fds.insert(e.path().filename());
    return fds;
}

inline void expectNoneLeft(const std::set<std::string>& before) {
    for (const std::string& fd : openDescriptors()) EXPECT_TRUE(before.contains(fd)) << "descriptor " << fd << " left open";
}

struct UpdateFixture : TerminalFixture {
    UpdateFixture() : dir(makeTempFolder("tq350-update")) { EXPECT_FALSE(dir.empty()); }
    ~UpdateFixture() { std::filesystem::remove_all(dir); }

    // Writes a file into the folder and has the open dialog choose it.
    std::string choose(const std::string& name, const std::string& bytes) {
        const std::string path = dir + "/" + name;
        std::filesystem::create_directories(std::filesystem::path(path).parent_path());
        std::ofstream(path, std::ios::binary) << bytes;
        shell.files.push_back(path);
        return path;
    }

    // A job given back the notice, the port, the busy mark and every descriptor it opened.
    void expectAllClosed(const std::set<std::string>& descriptorsBefore) const {
        EXPECT_FALSE(shell.progressVisible);
        EXPECT_EQ(shell.percent, 0);
        EXPECT_FALSE(link.isOpen());
        EXPECT_FALSE(state.terminalBusy);
        expectNoneLeft(descriptorsBefore);
    }

    // Runs a job that must fail against the fault, with a file of these bytes chosen, and
    // answers its last three calls to the shell.
    template <class Job>
    std::vector<std::string> failingRun(const char* fault, const std::string& name, const std::string& bytes, Job job) {
        this->fault(fault);
        choose(name, bytes);
        const auto before = openDescriptors();
        auto ctx = context();
        EXPECT_FALSE(job(ctx));
        expectAllClosed(before);
        return {shell.calls.end() - 4, shell.calls.end()};
    }

    // The last transfer the terminal took in, once it has ended or a second has passed.
    sim::Received received() {
        const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(1);
        for (;;) {
            auto r = host.withTerminal([](sim::Terminal& t) {
                return t.received.empty() ? sim::Received{} : t.received.back();
            });
            if (r.complete || !r.fault.empty() || std::chrono::steady_clock::now() > until) return r;
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
        }
    }

    std::string dir;
};

}  // namespace tq
