#pragma once
// A file the person chose to send to the terminal, open for reading and closed on every path.
#include <cstdint>
#include <cstdio>
#include <memory>
#include <span>
#include <string>

namespace tq {

class InputFile {
public:
    // Opens a regular file for reading; a folder, a device or a pipe does not open (reading one
    // would fail part-way or never end). False when it cannot be opened.
    [[nodiscard]] bool open(const std::string& path);
    bool isOpen() const { return file_ != nullptr; }

    // Its size in bytes as it was found when it opened.
    std::int64_t size() const { return size_; }
    // Up to buffer.size() bytes from the current position; fewer at the end or on an error.
    std::size_t read(std::span<std::uint8_t> buffer);

private:
    struct Closer {
        void operator()(std::FILE* f) const { std::fclose(f); }
    };
    std::unique_ptr<std::FILE, Closer> file_;
    std::int64_t size_ = 0;
};

}  // namespace tq
