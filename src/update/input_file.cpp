/*
 * Opens a file through openRegularFile and wraps its descriptor in a stdio stream for fread; the
 * size kept is the one openRegularFile reported.
 */
#include "update/input_file.h"

#include <unistd.h>

#include "paramfile/file_bytes.h"

namespace tq {

bool InputFile::open(const std::string& path) {
    // Reset first so a failed open leaves the object closed with size 0.
    file_.reset();
    size_ = 0;
    const RegularFile opened = openRegularFile(path);
    if (opened.error != ReadError::None) return false;
    file_.reset(::fdopen(opened.fd, "rb"));
    if (!file_) {
        ::close(opened.fd);
        return false;
    }
    size_ = opened.size;
    return true;
}

std::size_t InputFile::read(std::span<std::uint8_t> buffer) {
    return file_ ? std::fread(buffer.data(), 1, buffer.size(), file_.get()) : 0;
}

}  // namespace tq
