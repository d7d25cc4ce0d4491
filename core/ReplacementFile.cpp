#include "core/ReplacementFile.h"

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <fcntl.h>
#include <filesystem>
#include <random>
#include <sys/stat.h>
#include <unistd.h>

namespace {

DiskFileSystem disk;
FileSystemService* current = &disk;

// The file a path names: the end of a chain of symbolic links, so that the
// links stay, also when that file does not exist yet. A chain that loops or
// cannot be read names the path itself.
std::string Target(const std::string& path) {
    namespace fs = std::filesystem;
    fs::path at = path;
    std::error_code ec;
    for (int links = 0; fs::is_symlink(at, ec); ++links) {
        const fs::path to = fs::read_symlink(at, ec);
        if (ec || links == 40) return path;
        at = to.is_absolute() ? to : at.parent_path() / to;
    }
    return at.string();
}

// The folder of a path as it is opened, and as the start of a name in it.
std::string FolderOf(const std::string& path) {
    const std::string::size_type slash = path.rfind('/');
    if (slash == std::string::npos) return ".";
    return slash == 0 ? "/" : path.substr(0, slash);
}
std::string FolderPrefix(const std::string& path) {
    const std::string::size_type slash = path.rfind('/');
    return slash == std::string::npos ? std::string() : path.substr(0, slash + 1);
}

// The new file's short name: these and six letters of its own.
constexpr const char* ShortNameStem = ".vx";

std::string RandomNameLetters() {
    static constexpr char letters[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789";
    std::random_device device;
    std::uint64_t bits = (std::uint64_t{device()} << 32) | device();
    std::string name;
    for (int i = 0; i < 6; ++i, bits /= 62) name += letters[bits % 62];
    return name;
}

// The file an open descriptor holds, as the system names it.
std::string DescriptorPath(int fd) { return "/proc/self/fd/" + std::to_string(fd); }

// A file the user may not write (made read-only) is not replaced either:
// false then, errno saying why.
bool MayBeReplaced(const std::string& path) {
    return ::faccessat(AT_FDCWD, path.c_str(), F_OK, AT_EACCESS) != 0 ||
           ::faccessat(AT_FDCWD, path.c_str(), W_OK, AT_EACCESS) == 0;
}

// Gives a new file the permissions the file at `path` had, or those of a new
// file (it was made private).
bool GiveNewFileMode(int fd, const std::string& path) {
    const mode_t mask = ::umask(0);
    ::umask(mask);
    struct stat old {};
    const mode_t mode = ::stat(path.c_str(), &old) == 0 ? (old.st_mode & 07777) : (0666 & ~mask);
    return ::fchmod(fd, mode) == 0;
}

// The errors with which a file system (or a system) that makes no unnamed
// files refuses one.
bool MakesNoUnnamedFiles(int error) {
    return error == EOPNOTSUPP || error == EISDIR || error == EINVAL || error == ENOSYS;
}

} // namespace

FileSystemService& FileSystem() { return *current; }
void SetFileSystemService(FileSystemService* service) { current = service ? service : &disk; }

int DiskFileSystem::CreateUnnamed(const std::string& path) {
    if (!MayBeReplaced(path)) return -1;
    const int fd = ::open(FolderOf(path).c_str(), O_TMPFILE | O_WRONLY | O_CLOEXEC, 0600);
    if (fd < 0) return -1;
    // The file is named later through /proc: without it, a named file is made.
    if (::access(DescriptorPath(fd).c_str(), F_OK) != 0) {
        ::close(fd);
        errno = EOPNOTSUPP;
        return -1;
    }
    if (!GiveNewFileMode(fd, path)) {
        const int error = errno;
        ::close(fd);
        errno = error;
        return -1;
    }
    return fd;
}

int DiskFileSystem::CreateBeside(const std::string& path, std::string& temporary) {
    if (!MayBeReplaced(path)) return -1;
    // A short name in the target's folder: the target's own name may already
    // be as long as a name may be.
    temporary = FolderPrefix(path) + ShortNameStem + "XXXXXX";
    const int fd = ::mkstemp(temporary.data());
    if (fd < 0) return -1;
    if (!GiveNewFileMode(fd, path)) {
        const int error = errno;
        ::close(fd);
        ::unlink(temporary.c_str());
        errno = error;
        return -1;
    }
    return fd;
}

bool DiskFileSystem::NameBeside(int fd, const std::string& path, std::string& temporary) {
    const std::string file = DescriptorPath(fd);
    for (int tries = 0; tries < 100; ++tries) {
        temporary = FolderPrefix(path) + ShortNameStem + RandomNameLetters();
        if (::linkat(AT_FDCWD, file.c_str(), AT_FDCWD, temporary.c_str(), AT_SYMLINK_FOLLOW) == 0) return true;
        if (errno != EEXIST) break;
    }
    temporary.clear();
    return false;
}

bool DiskFileSystem::KeepOwner(int fd, const std::string& path) {
    struct stat old {};
    if (::stat(path.c_str(), &old) != 0) return true;
    struct stat made {};
    if (::fstat(fd, &made) != 0) return false;
    if (made.st_uid == old.st_uid && made.st_gid == old.st_gid) return true;
    // Root may give both; another user only a group of its own (EPERM else).
    const bool kept = ::fchown(fd, old.st_uid, old.st_gid) == 0;
    if (!kept) ::fchown(fd, static_cast<uid_t>(-1), old.st_gid);
    // A change of owner may clear the set-user and set-group bits.
    ::fchmod(fd, old.st_mode & 07777);
    return kept;
}

bool DiskFileSystem::WriteAt(int fd, std::uint64_t offset, const void* data, std::size_t size) {
    const char* p = static_cast<const char*>(data);
    while (size > 0) {
        const ssize_t n = ::pwrite(fd, p, size, static_cast<off_t>(offset));
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) return false;
        if (n == 0) {
            errno = EIO;
            return false;
        }
        p += n;
        offset += static_cast<std::uint64_t>(n);
        size -= static_cast<std::size_t>(n);
    }
    return true;
}

bool DiskFileSystem::Flush(int fd) { return ::fsync(fd) == 0; }

bool DiskFileSystem::Close(int fd) { return ::close(fd) == 0; }

bool DiskFileSystem::Rename(const std::string& from, const std::string& to) {
    return std::rename(from.c_str(), to.c_str()) == 0;
}

bool DiskFileSystem::SyncFolder(const std::string& path) {
    const int fd = ::open(FolderOf(path).c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) return false;
    bool synced = ::fsync(fd) == 0;
    // A file system that syncs no folders (or none of this kind) says so.
    if (!synced && (errno == EINVAL || errno == EROFS || errno == EOPNOTSUPP || errno == ENOSYS)) synced = true;
    const int error = errno;
    ::close(fd);
    errno = error;
    return synced;
}

void DiskFileSystem::Remove(const std::string& path) { ::unlink(path.c_str()); }

ReplacementFile::ReplacementFile(const std::string& path) : files_(FileSystem()), path_(Target(path)) {
    fd_ = files_.CreateUnnamed(path_);
    if (fd_ < 0 && MakesNoUnnamedFiles(errno)) fd_ = files_.CreateBeside(path_, temporary_);
    if (fd_ < 0) {
        StepFailed();
        temporary_.clear();
    } else {
        // An owner or group that cannot be kept loses no data: the save goes on.
        files_.KeepOwner(fd_, path_);
    }
}

ReplacementFile::~ReplacementFile() { Discard(); }

void ReplacementFile::StepFailed() {
    if (!failed_) error_ = errno;
    failed_ = true;
}

bool ReplacementFile::Write(const void* data, std::size_t size) {
    if (!Good()) return false;
    if (!files_.WriteAt(fd_, position_, data, size)) {
        StepFailed();
        return false;
    }
    position_ += size;
    return true;
}

bool ReplacementFile::Commit() {
    if (!Good()) {
        Discard();
        return false;
    }
    // An unnamed file gets its name only once it is whole and synced, just
    // before the rename.
    bool ok = files_.Flush(fd_);
    if (!ok) StepFailed();
    if (ok && temporary_.empty() && !files_.NameBeside(fd_, path_, temporary_)) {
        StepFailed();
        temporary_.clear();
        ok = false;
    }
    if (!files_.Close(fd_)) {
        StepFailed();
        ok = false;
    }
    fd_ = -1;
    if (ok && !files_.Rename(temporary_, path_)) {
        StepFailed();
        ok = false;
    }
    if (!ok) {
        Discard();
        return false;
    }
    temporary_.clear();
    // The rename is in the folder's names, which a power cut may still lose
    // until they are on the disk. Not being able to flush them loses no data
    // (the file under its name is whole, old or new), so the save stands.
    files_.SyncFolder(path_);
    return true;
}

void ReplacementFile::Discard() {
    failed_ = true;
    if (fd_ >= 0) files_.Close(fd_);
    fd_ = -1;
    if (!temporary_.empty()) files_.Remove(temporary_);
    temporary_.clear();
}

bool ReplaceFileContents(const std::string& path, std::string_view bytes, int& error) {
    ReplacementFile file(path);
    const bool saved = file.Write(bytes) && file.Commit();
    error = file.Error();
    return saved;
}

bool ReplaceFileContents(const std::string& path, std::string_view bytes) {
    int error = 0;
    return ReplaceFileContents(path, bytes, error);
}
