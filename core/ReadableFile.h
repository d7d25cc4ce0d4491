#pragma once
// A file the program reads by a name that a user typed or chose, or that a
// document holds (documents, samples, the command line, table files, texture
// pictures): it is opened without blocking and read only when the opened
// file is a regular file. A FIFO would wait for a writer for ever, a device
// may never end or may act on being read; they, folders and sockets are
// files that cannot be read. The kind is taken from the open descriptor, so
// what is read is what was looked at.
#include <cstddef>
#include <cstdint>
#include <string>

// Not a system error number: the name is that of something other than a
// regular file or a folder (a FIFO, a device, a socket).
inline constexpr int NotRegularFileError = -1;

class ReadableFile {
public:
    // Opens the file at `path` (the file system's bytes of its name) for
    // reading; see IsOpen and Error.
    explicit ReadableFile(const std::string& path);
    ~ReadableFile();
    ReadableFile(ReadableFile&& other) noexcept;
    ReadableFile& operator=(ReadableFile&& other) noexcept;
    ReadableFile(const ReadableFile&) = delete;
    ReadableFile& operator=(const ReadableFile&) = delete;

    bool IsOpen() const { return fd_ >= 0; }
    // Why it is not open: the system's error number of the open (ENOENT,
    // EACCES, ELOOP, ...; also EINVAL for an empty name), EISDIR for a
    // folder, NotRegularFileError for any other file that is not a regular
    // one; 0 when it is open.
    int Error() const { return error_; }
    // The file's size when it was opened, in bytes.
    std::uint64_t Size() const { return size_; }
    // Reads up to `most` bytes at the read position and moves past them: the
    // number read, 0 at the end of the file or when reading fails.
    std::size_t Read(char* into, std::size_t most);
    // Moves the read position to byte `offset`; false when it cannot.
    bool Seek(std::uint64_t offset);
    // Hands the open descriptor to a reader that closes it itself (-1 when
    // not open); this object holds it no longer.
    int Release();

private:
    void Close();

    int fd_ = -1;
    int error_ = 0;
    std::uint64_t size_ = 0;
};

// The name of a file as text to show (UTF-8): its bytes where they are UTF-8,
// U+FFFD for each part that is not.
std::string FileNameText(const std::string& path);
