#pragma once
// Opening, whole-file reading and replacing of the files the person gives the program.
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace tq {

// True when path names an existing regular file (following links); folders do not count.
bool isExistingFile(const std::string& path);

// Why a file was not read.
enum class ReadError {
    None,
    CannotOpen,  // missing, no permission, ...
    NotAFile,    // a folder, a device (/dev/zero), a pipe: refused without reading
    TooLarge,    // more than the caller's limit: refused before it is read
    ReadFailed,  // the medium failed or went away while it was read
};

struct FileContents {
    ReadError error = ReadError::None;
    std::string bytes;
    long long size = 0;  // the file's size as it was found (for a message about it)
};

// A regular file open for reading, with its size as it was found; the descriptor is the
// caller's to close. Opening never waits (on a pipe, say); a folder, a device or a pipe is
// refused as NotAFile without reading from it.
struct RegularFile {
    int fd = -1;
    ReadError error = ReadError::None;
    long long size = 0;
};
RegularFile openRegularFile(const std::string& path);

// A regular file of at most maxBytes, read whole. Opening never waits (on a pipe, say), and a
// larger file is refused by its size, before any of it is read; one that grows past the limit
// while it is read is refused too.
FileContents readFile(const std::string& path, std::size_t maxBytes);

// Far beyond any file this program reads whole (parameter files, memory images, channel plans,
// fleet lists), and little enough to hold at once.
inline constexpr std::size_t kLargestReadFile = 16 << 20;

// The bytes of readFile, or nullopt when it refused the file or could not read it.
std::optional<std::string> readFileBytes(const std::string& path, std::size_t maxBytes = kLargestReadFile);

// Writes bytes to a new file beside path and renames it over path, so a crash, a full disk or
// a kill part-way leaves the old file whole. An existing file keeps its permissions; one that
// may not be written is refused. False on failure, with path exactly as it was.
bool replaceFile(const std::string& path, std::string_view bytes);

}  // namespace tq
