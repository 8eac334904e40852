#pragma once
// Files of given bytes, for code that opens its input by path: in a folder of this process's
// own (in memory where /dev/shm is there), removed when the process ends normally.
#include <stdlib.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <string_view>

namespace tq::fuzz {

class ScratchFiles {
public:
    static ScratchFiles& instance() {
        static ScratchFiles files;
        return files;
    }

    // The path of `name` in the folder, now holding exactly `bytes`.
    std::string write(std::string_view name, std::string_view bytes) {
        const std::string path = folder_ + "/" + std::string(name);
        std::ofstream(path, std::ios::binary | std::ios::trunc).write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
        return path;
    }
    const std::string& folder() const { return folder_; }

private:
    ScratchFiles() {
        std::error_code ec;
        const std::string base = std::filesystem::is_directory("/dev/shm", ec) ? "/dev/shm" : "/tmp";
        std::string pattern = base + "/tq350-fuzz-XXXXXX";
        if (!::mkdtemp(pattern.data())) std::abort();
        folder_ = pattern;
    }
    ~ScratchFiles() {
        std::error_code ec;
        std::filesystem::remove_all(folder_, ec);
    }

    std::string folder_;
};

}  // namespace tq::fuzz
