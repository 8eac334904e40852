#include "update/input_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace tq {

bool InputFile::open(const std::string& path) {
    file_.reset();
    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
    if (fd < 0) return false;
    struct stat st {};
    if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
        ::close(fd);
        return false;
    }
    // A regular file never blocks; the flag only kept the open itself from waiting on a pipe.
    ::fcntl(fd, F_SETFL, 0);
    file_.reset(::fdopen(fd, "rb"));
    if (!file_) ::close(fd);
    return isOpen();
}

std::int64_t InputFile::size() {
    if (!file_ || ::fseeko(file_.get(), 0, SEEK_END) != 0) return 0;
    const std::int64_t end = ::ftello(file_.get());
    ::fseeko(file_.get(), 0, SEEK_SET);
    return end < 0 ? 0 : end;
}

std::size_t InputFile::read(std::span<std::uint8_t> buffer) {
    return file_ ? std::fread(buffer.data(), 1, buffer.size(), file_.get()) : 0;
}

std::int64_t InputFile::position() { return file_ ? ::ftello(file_.get()) : 0; }

}  // namespace tq
