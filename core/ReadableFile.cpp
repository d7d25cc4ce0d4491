#include "core/ReadableFile.h"

#include "core/Utf8.h"

#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

ReadableFile::ReadableFile(const std::string& path) {
    if (path.empty()) {
        error_ = EINVAL;
        return;
    }
    // O_NONBLOCK: opening a FIFO with no writer, or a device that waits,
    // returns at once; a regular file reads the same with or without it.
    const int fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    if (fd < 0) {
        error_ = errno;
        return;
    }
    struct stat st {};
    if (::fstat(fd, &st) != 0) {
        error_ = errno;
        ::close(fd);
        return;
    }
    if (!S_ISREG(st.st_mode)) {
        error_ = S_ISDIR(st.st_mode) ? EISDIR : NotRegularFileError;
        ::close(fd);
        return;
    }
    // Reading waits as reading a file does (a file with a mandatory lock
    // would otherwise fail at once).
    const int flags = ::fcntl(fd, F_GETFL);
    if (flags != -1) ::fcntl(fd, F_SETFL, flags & ~O_NONBLOCK);
    fd_ = fd;
    size_ = static_cast<std::uint64_t>(st.st_size);
}

ReadableFile::~ReadableFile() { Close(); }

ReadableFile::ReadableFile(ReadableFile&& other) noexcept
    : fd_(other.fd_), error_(other.error_), size_(other.size_) {
    other.fd_ = -1;
}

ReadableFile& ReadableFile::operator=(ReadableFile&& other) noexcept {
    if (this != &other) {
        Close();
        fd_ = other.fd_;
        error_ = other.error_;
        size_ = other.size_;
        other.fd_ = -1;
    }
    return *this;
}

void ReadableFile::Close() {
    if (fd_ >= 0) ::close(fd_);
    fd_ = -1;
}

std::size_t ReadableFile::Read(char* into, std::size_t most) {
    if (fd_ < 0 || most == 0) return 0;
    for (;;) {
        const ssize_t got = ::read(fd_, into, most);
        if (got >= 0) return static_cast<std::size_t>(got);
        if (errno != EINTR) return 0;
    }
}

bool ReadableFile::Seek(std::uint64_t offset) {
    return fd_ >= 0 && ::lseek(fd_, static_cast<off_t>(offset), SEEK_SET) == static_cast<off_t>(offset);
}

int ReadableFile::Release() {
    const int fd = fd_;
    fd_ = -1;
    return fd;
}

std::string FileNameText(const std::string& path) {
    std::string text;
    text.reserve(path.size());
    for (char32_t c : Utf8ToCodePoints(path)) text += CodePointToUtf8(c);
    return text;
}
