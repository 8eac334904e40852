#include "paramfile/file_bytes.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <memory>

namespace tq {
namespace {

class Fd {
public:
    explicit Fd(int fd) : fd_(fd) {}
    ~Fd() { if (fd_ >= 0) ::close(fd_); }
    Fd(const Fd&) = delete;
    Fd& operator=(const Fd&) = delete;
    int get() const { return fd_; }
    bool close() {  // reports a failed close, which may be where a write error shows
        int fd = fd_;
        fd_ = -1;
        return ::close(fd) == 0;
    }

private:
    int fd_;
};

bool writeAll(int fd, std::string_view bytes) {
    while (!bytes.empty()) {
        ssize_t n = ::write(fd, bytes.data(), bytes.size());
        if (n < 0) {
            if (errno == EINTR) continue;
            return false;
        }
        bytes.remove_prefix(static_cast<std::size_t>(n));
    }
    return true;
}

// A link is followed so that the file it names is replaced, not the link.
std::string resolveLink(const std::string& path) {
    struct stat st {};
    if (::lstat(path.c_str(), &st) != 0 || !S_ISLNK(st.st_mode)) return path;
    std::unique_ptr<char, decltype(&std::free)> real(::realpath(path.c_str(), nullptr), &std::free);
    return real ? std::string(real.get()) : path;
}

std::string folderOf(const std::string& path) {
    std::size_t slash = path.rfind('/');
    if (slash == std::string::npos) return ".";
    return slash == 0 ? "/" : path.substr(0, slash);
}

}  // namespace

bool isExistingFile(const std::string& path) {
    struct stat st {};
    return ::stat(path.c_str(), &st) == 0 && S_ISREG(st.st_mode);
}

RegularFile openRegularFile(const std::string& path) {
    RegularFile out;
    // O_NONBLOCK so that opening a pipe does not wait for a writer; the file is checked next.
    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
    struct stat st {};
    if (fd < 0) {
        out.error = ReadError::CannotOpen;
    } else if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
        out.error = ReadError::NotAFile;
        ::close(fd);
    } else {
        // A regular file never blocks; the flag only kept the open itself from waiting.
        ::fcntl(fd, F_SETFL, 0);
        out.fd = fd;
        out.size = st.st_size;
    }
    return out;
}

FileContents readFile(const std::string& path, std::size_t maxBytes) {
    FileContents out;
    const RegularFile opened = openRegularFile(path);
    Fd fd(opened.fd);
    out.error = opened.error;
    out.size = opened.size;
    if (out.error == ReadError::None && static_cast<unsigned long long>(opened.size) > maxBytes)
        out.error = ReadError::TooLarge;
    if (out.error != ReadError::None) return out;

    out.bytes.reserve(static_cast<std::size_t>(opened.size));
    char buf[65536];
    for (;;) {
        ssize_t n = ::read(fd.get(), buf, sizeof buf);
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) {
            out.error = ReadError::ReadFailed;
            break;
        }
        if (n == 0) break;
        out.bytes.append(buf, static_cast<std::size_t>(n));
        if (out.bytes.size() > maxBytes) {
            out.error = ReadError::TooLarge;
            out.size = static_cast<long long>(out.bytes.size());
            break;
        }
    }
    if (out.error != ReadError::None) out.bytes.clear();
    return out;
}

std::optional<std::string> readFileBytes(const std::string& path, std::size_t maxBytes) {
    FileContents file = readFile(path, maxBytes);
    if (file.error != ReadError::None) return std::nullopt;
    return std::move(file.bytes);
}

bool replaceFile(const std::string& chosen, std::string_view bytes) {
    const std::string path = resolveLink(chosen);
    struct stat old {};
    bool exists = ::stat(path.c_str(), &old) == 0;
    if (exists && (!S_ISREG(old.st_mode) || ::access(path.c_str(), W_OK) != 0)) return false;

    // A short name of our own in the target's folder (the target's name plus a suffix could pass
    // the file-name limit); O_EXCL so nobody else's file is touched.
    const std::string folder = folderOf(path);
    std::string temp;
    int raw = -1;
    for (int attempt = 0; attempt < 100 && raw < 0; ++attempt) {
        temp = (folder == "/" ? "" : folder) + "/.tq350-save-" + std::to_string(::getpid()) + "-" +
               std::to_string(attempt) + ".tmp";
        raw = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
        if (raw < 0 && errno != EEXIST) return false;
    }
    if (raw < 0) return false;
    Fd fd(raw);

    if (exists && ::fchown(fd.get(), old.st_uid, old.st_gid) != 0) {
        // Only a privileged user can give the file back to its owner; the save goes on.
    }
    bool ok = writeAll(fd.get(), bytes) && (!exists || ::fchmod(fd.get(), old.st_mode & 07777) == 0) &&
              ::fsync(fd.get()) == 0;
    ok = fd.close() && ok;
    ok = ok && ::rename(temp.c_str(), path.c_str()) == 0;
    if (!ok) {
        ::unlink(temp.c_str());
        return false;
    }
    // Make the rename itself durable; a folder that cannot be synced is no failure of the save.
    Fd dir(::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (dir.get() >= 0) ::fsync(dir.get());
    return true;
}

}  // namespace tq
