#pragma once
// Names of files that cannot be opened for reading, made in a folder of their
// own, each with the cause the program gives for it: a missing file, a
// missing folder, a folder, a FIFO, a device, a chain of links that loops and
// a file without read permission. A guard watches the FIFO: a reader that
// opens it and waits for a writer (for ever, in the program) is released
// with an empty file after at most a tenth of a second, and BlockedOnFifo()
// tells the test. Standard library and POSIX only.
#include "tests/support/TempFolder.h"

#include <atomic>
#include <cerrno>
#include <chrono>
#include <fcntl.h>
#include <iostream>
#include <optional>
#include <string>
#include <sys/fsuid.h>
#include <sys/stat.h>
#include <thread>
#include <unistd.h>
#include <utility>
#include <vector>

// Watches a FIFO while it lives (anything else at the path is left alone): a
// reader that opens it and waits for a writer is released (it reads an empty
// file) within a tenth of a second, and Blocked() tells the test. A writer's
// open succeeds only while a reader has the FIFO open; the program's reader
// keeps it open a few microseconds.
class FifoGuard {
public:
    explicit FifoGuard(std::string path) : path_(std::move(path)), thread_([this] { Watch(); }) {}
    ~FifoGuard() {
        stop_ = true;
        thread_.join();
    }
    FifoGuard(const FifoGuard&) = delete;
    FifoGuard& operator=(const FifoGuard&) = delete;

    bool Blocked() const { return blocked_; }

private:
    void Watch() {
        while (!stop_) {
            std::this_thread::sleep_for(std::chrono::milliseconds(100));
            const int fd = ::open(path_.c_str(), O_WRONLY | O_NONBLOCK | O_CLOEXEC);
            if (fd < 0) continue;
            struct stat st {};
            if (::fstat(fd, &st) == 0 && S_ISFIFO(st.st_mode)) blocked_ = true;
            ::close(fd);
        }
    }

    std::string path_;
    std::atomic<bool> stop_{false};
    std::atomic<bool> blocked_{false};
    std::thread thread_;
};

struct UnreadableName {
    std::string what;
    std::string path;
    // The cause the program gives on the line below its message.
    std::string cause;
    // Root reads any file: this one must be opened under a ReadingAsAnotherUser.
    bool asAnotherUser = false;
};

class UnreadableNames {
public:
    // The names end in `ending` (".pgp", ".txt", ...).
    explicit UnreadableNames(const std::string& ending = ".pgp")
        : folder_("vx_unreadable_"), fifo_(MakeFifo(folder_.Path() + "/pipe" + ending)), guard_(fifo_) {
        const std::string d = folder_.Path();
        // Searchable by the other user of the permission row.
        ::chmod(d.c_str(), 0755);
        ::mkdir((d + "/folder" + ending).c_str(), 0755);
        ::symlink((d + "/loop2" + ending).c_str(), (d + "/loop1" + ending).c_str());
        ::symlink((d + "/loop1" + ending).c_str(), (d + "/loop2" + ending).c_str());
        const std::string locked = d + "/locked" + ending;
        const int fd = ::open(locked.c_str(), O_CREAT | O_WRONLY, 0);
        if (fd >= 0) {
            static const char text[] = "S71 0 0";
            (void)!::write(fd, text, sizeof text - 1);
            ::close(fd);
        }
        ::chmod(locked.c_str(), 0);
        rows_ = {
            {"missing file", d + "/none" + ending, "文件不存在。"},
            {"missing folder", d + "/no folder/none" + ending, "文件夹不存在。"},
            {"folder", d + "/folder" + ending, "这是文件夹，不是文件。"},
            {"FIFO", fifo_, "这不是普通文件。"},
            {"device", "/dev/null", "这不是普通文件。"},
            {"link loop", d + "/loop1" + ending, "符号链接的层数过多。"},
            {"no read permission", locked, "没有读取权限。", true},
        };
    }

    const std::vector<UnreadableName>& Rows() const { return rows_; }
    const std::string& Folder() const { return folder_.Path(); }
    const std::string& Fifo() const { return fifo_; }
    // Whether anything held the FIFO open for reading (waiting for a writer).
    bool BlockedOnFifo() const { return guard_.Blocked(); }

private:
    static std::string MakeFifo(const std::string& path) {
        ::mkfifo(path.c_str(), 0644);
        return path;
    }

    TempFolder folder_;
    std::string fifo_;
    FifoGuard guard_;
    std::vector<UnreadableName> rows_;
};

// While it lives, this thread opens files as a user without root's right to
// read every file: root takes the file system's user 65534 (nobody), which
// drops that right; another user reads as it is. Works() false (Why() says
// why) when the user cannot be changed.
class ReadingAsAnotherUser {
public:
    ReadingAsAnotherUser() {
        if (::geteuid() != 0) return;
        ::setfsuid(65534);
        if (::setfsuid(65534) != 65534) {
            ::setfsuid(0);
            why_ = "running as root, and the file system's user cannot be changed (no CAP_SETUID)";
            return;
        }
        changed_ = true;
    }
    ~ReadingAsAnotherUser() {
        if (changed_) ::setfsuid(0);
    }
    ReadingAsAnotherUser(const ReadingAsAnotherUser&) = delete;
    ReadingAsAnotherUser& operator=(const ReadingAsAnotherUser&) = delete;

    bool Works() const { return why_.empty(); }
    const std::string& Why() const { return why_; }

private:
    bool changed_ = false;
    std::string why_;
};

// Runs `open` as a row asks: the permission row under ReadingAsAnotherUser.
// False, after saying so, when that cannot be done here (the row is skipped).
template <class Open>
bool OpenAsTheRowAsks(const std::string& what, bool asAnotherUser, Open&& open) {
    std::optional<ReadingAsAnotherUser> other;
    if (asAnotherUser) {
        other.emplace();
        if (!other->Works()) {
            std::cout << "[ SKIPPED row ] " << what << ": " << other->Why() << '\n';
            return false;
        }
    }
    open();
    return true;
}
