// Files written in place of others: the new file takes the name only when
// every step succeeded; a failure at any step, on a file-system double or on
// a disk that fills up, leaves the old file byte for byte and nothing else.
#include "core/ReplacementFile.h"
#include "tests/support/RecordingServices.h"
#include "tests/support/SmallDisk.h"
#include "tests/support/TempFolder.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <cstring>
#include <csignal>
#include <filesystem>
#include <fstream>
#include <fcntl.h>
#include <grp.h>
#include <initializer_list>
#include <iostream>
#include <iterator>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>
#include <vector>

namespace fs = std::filesystem;

namespace {

// What the disk's sync saw: each call, the file or folder it synced (the
// path the system gives it; a file's bytes then) and what the watched target
// held at that moment; an error can be planted for the syncs of files and,
// apart, for those of folders.
struct SyncCall {
    std::string path;
    bool folder = false;
    std::string bytes, targetBytes;
};
struct SyncWatch {
    std::string target;
    int error = 0;
    int folderError = 0;
    std::vector<SyncCall> calls;
};
SyncWatch* syncWatch = nullptr;

std::string BytesOf(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return in ? std::string(std::istreambuf_iterator<char>(in), {}) : "<none>";
}

// Other users are played by "nobody" (in nogroup) in a child process.
constexpr uid_t Nobody = 65534;
constexpr gid_t NoGroup = 65534;
// The exit of a child process that cannot play its user here: the system
// does not let it become "nobody", the user cannot reach the test folder (a
// temporary folder inside a private one), or it may still write where that
// user may not (a system that ignores permissions). The test is then skipped.
constexpr int CannotPlayTheUser = 10;

// Makes this child process "nobody", in nogroup and `groups` only; false
// when the system does not let it.
bool BecomeNobody(std::initializer_list<gid_t> groups = {}) {
    std::vector<gid_t> all{NoGroup};
    all.insert(all.end(), groups);
    return ::setgroups(all.size(), all.data()) == 0 && ::setgid(NoGroup) == 0 && ::setuid(Nobody) == 0;
}

// Whether this process's user may write the file or folder.
bool MayWrite(const std::string& path) { return ::faccessat(AT_FDCWD, path.c_str(), W_OK, AT_EACCESS) == 0; }

// The descriptors this process has open.
long OpenDescriptors() {
    return std::distance(fs::directory_iterator("/proc/self/fd"), fs::directory_iterator());
}

} // namespace

// The system's sync as the program calls it, seen by these tests: it syncs as
// the system does, unless a watch is set, which records the call and may
// answer with a planted device error instead.
extern "C" int fsync(int fd) {
    if (syncWatch == nullptr) return int(::syscall(SYS_fsync, fd));
    SyncWatch& w = *syncWatch;
    SyncCall call;
    std::error_code ec;
    const std::string file = "/proc/self/fd/" + std::to_string(fd);
    call.path = fs::read_symlink(file, ec).string();
    struct stat st {};
    call.folder = ::fstat(fd, &st) == 0 && S_ISDIR(st.st_mode);
    // Read through the descriptor: a file without a name has none to read by.
    if (!call.folder) call.bytes = BytesOf(file);
    call.targetBytes = BytesOf(w.target);
    w.calls.push_back(call);
    const int error = call.folder ? w.folderError : w.error;
    if (error != 0) {
        errno = error;
        return -1;
    }
    return int(::syscall(SYS_fsync, fd));
}

namespace {

class ReplacementFileTest : public ::testing::Test {
protected:
    std::string File(const std::string& name) const { return folder_.File(name); }
    static void Put(const std::string& path, const std::string& bytes) {
        std::ofstream(path, std::ios::binary | std::ios::trunc) << bytes;
    }
    static std::string Bytes(const std::string& path) { return BytesOf(path); }
    std::vector<std::string> Names() const {
        std::vector<std::string> names;
        for (const auto& e : fs::directory_iterator(folder_.Path())) names.push_back(e.path().filename().string());
        std::sort(names.begin(), names.end());
        return names;
    }

    // The ways the new file is made that the tests can see here: without a
    // name where the disk makes unnamed files in the test folder, and under a
    // name of its own (as on a file system that makes none) always.
    std::vector<bool> Unnamed() const {
        const int fd = ::open(folder_.Path().c_str(), O_TMPFILE | O_WRONLY | O_CLOEXEC, 0600);
        if (fd < 0) {
            std::cout << "the disk makes no unnamed files in " << folder_.Path() << ": only named ones are tested\n";
            return {false};
        }
        ::close(fd);
        return {true, false};
    }

    TempFolder folder_{"vx_replace_"};
};

TEST_F(ReplacementFileTest, ReplacesTheWholeFileAndKeepsItsPermissions) {
    const std::string path = File("doc.pgp");
    Put(path, std::string(5000, 'o'));
    ASSERT_EQ(::chmod(path.c_str(), 0640), 0);
    ASSERT_TRUE(ReplaceFileContents(path, "new"));
    EXPECT_EQ(Bytes(path), "new");
    struct stat st {};
    ASSERT_EQ(::stat(path.c_str(), &st), 0);
    EXPECT_EQ(st.st_mode & 07777, 0640u);
    EXPECT_EQ(Names(), std::vector<std::string>{"doc.pgp"});

    // A new file, and a symbolic link: the file it names is replaced, the link stays.
    ASSERT_TRUE(ReplaceFileContents(File("fresh.txt"), ""));
    EXPECT_EQ(Bytes(File("fresh.txt")), "");
    fs::create_symlink("doc.pgp", File("link.pgp"));
    ASSERT_TRUE(ReplaceFileContents(File("link.pgp"), "through the link"));
    EXPECT_TRUE(fs::is_symlink(File("link.pgp")));
    EXPECT_EQ(Bytes(path), "through the link");
    EXPECT_EQ(Names(), (std::vector<std::string>{"doc.pgp", "fresh.txt", "link.pgp"}));

    // A link whose file does not exist yet, from another folder: the file is
    // made where the link points, and the link stays.
    fs::create_directory(File("sub"));
    fs::create_symlink("../made.pgp", File("sub/dangling.pgp"));
    ASSERT_TRUE(ReplaceFileContents(File("sub/dangling.pgp"), "made through the link"));
    EXPECT_TRUE(fs::is_symlink(File("sub/dangling.pgp")));
    EXPECT_EQ(Bytes(File("made.pgp")), "made through the link");
    EXPECT_EQ(Names(), (std::vector<std::string>{"doc.pgp", "fresh.txt", "link.pgp", "made.pgp", "sub"}));
}

// A save through symbolic links that name each other (or a link naming
// itself) ends: the chain names no file, so the path itself is replaced by
// the new file and the other link stays. The save runs in a child process
// so that one that never ends fails the test instead of freezing it.
TEST_F(ReplacementFileTest, ASaveThroughALoopOfLinksEnds) {
    struct Case {
        const char* what;
        std::vector<std::pair<const char*, const char*>> links; // name, what it names
        const char* saved;
        std::vector<std::string> names;
    };
    const Case cases[] = {
        {"two links naming each other", {{"a.pgp", "b.pgp"}, {"b.pgp", "a.pgp"}}, "a.pgp", {"a.pgp", "b.pgp"}},
        {"a link naming itself", {{"self.pgp", "self.pgp"}}, "self.pgp", {"self.pgp"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        for (const auto& e : fs::directory_iterator(folder_.Path())) fs::remove(e.path());
        for (const auto& [name, to] : c.links) fs::create_symlink(to, File(name));
        const pid_t child = ::fork();
        ASSERT_GE(child, 0);
        if (child == 0) ::_exit(ReplaceFileContents(File(c.saved), "saved through the loop") ? 0 : 1);
        int status = 0;
        pid_t done = 0;
        for (int waited = 0; waited < 1000 && done == 0; ++waited) {
            done = ::waitpid(child, &status, WNOHANG);
            if (done == 0) std::this_thread::sleep_for(std::chrono::milliseconds(10));
        }
        if (done == 0) {
            ::kill(child, SIGKILL);
            ::waitpid(child, &status, 0);
            ADD_FAILURE() << "the save did not end within 10 seconds";
            continue;
        }
        ASSERT_EQ(done, child);
        ASSERT_TRUE(WIFEXITED(status));
        EXPECT_EQ(WEXITSTATUS(status), 0) << "the save failed";
        EXPECT_FALSE(fs::is_symlink(File(c.saved)));
        EXPECT_EQ(Bytes(File(c.saved)), "saved through the loop");
        for (const auto& [name, to] : c.links) {
            if (std::string(name) != c.saved) {
                EXPECT_TRUE(fs::is_symlink(File(name))) << name;
            }
        }
        EXPECT_EQ(Names(), c.names);
    }
}

// The disk's own flush syncs: a descriptor the system cannot sync (a pipe)
// fails; a real save syncs the new file in the target's folder, before it has
// a name, while the target still holds the old bytes, and a device error the
// sync reports fails the save and keeps the old file. Once the new file has
// the target's name the folder is synced; a folder the file system will not
// sync (EINVAL, EROFS), or even one the device fails to sync (EIO), leaves
// the save done: the file under the name is whole.
TEST_F(ReplacementFileTest, TheDiskSyncsTheNewFileBeforeItTakesTheNameAndTheFolderAfter) {
    int ends[2] = {-1, -1};
    ASSERT_EQ(::pipe(ends), 0);
    DiskFileSystem disk;
    EXPECT_FALSE(disk.Flush(ends[1]));
    ::close(ends[0]);
    ::close(ends[1]);

    const struct {
        const char* what;
        int error;
        int folderError;
        bool saved;
    } cases[] = {
        {"the syncs succeed", 0, 0, true},
        {"the device reports an error", EIO, 0, false},
        {"the file system syncs no folders", 0, EINVAL, true},
        {"the file system is read-only for a sync", 0, EROFS, true},
        {"the device fails the folder's sync", 0, EIO, true},
    };
    // The system names what it synced by its real path: the folder's own,
    // also when the temporary folder is reached through a link.
    std::error_code ec;
    const fs::path folder = fs::canonical(folder_.Path(), ec);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const std::string path = File("doc.pgp");
        Put(path, "old");
        SyncWatch watch;
        watch.target = path;
        watch.error = c.error;
        watch.folderError = c.folderError;
        syncWatch = &watch;
        int error = -1;
        const bool saved = ReplaceFileContents(path, "new", error);
        syncWatch = nullptr;
        EXPECT_EQ(saved, c.saved);
        EXPECT_EQ(error, c.saved ? 0 : c.error);
        ASSERT_EQ(watch.calls.size(), c.saved ? 2u : 1u);
        const SyncCall& file = watch.calls[0];
        EXPECT_FALSE(file.folder);
        EXPECT_EQ(fs::path(file.path).parent_path(), folder);
        EXPECT_NE(fs::path(file.path), folder / "doc.pgp");
        EXPECT_EQ(file.bytes, "new");
        EXPECT_EQ(file.targetBytes, "old");
        if (c.saved) {
            const SyncCall& named = watch.calls[1];
            EXPECT_TRUE(named.folder);
            EXPECT_EQ(fs::path(named.path), folder);
            EXPECT_EQ(named.targetBytes, "new");
        }
        EXPECT_EQ(Bytes(path), c.saved ? "new" : "old");
        EXPECT_EQ(Names(), std::vector<std::string>{"doc.pgp"});
    }

    // The folder's sync alone: what the file system refuses counts as done,
    // a device error and a folder that cannot be opened do not.
    const struct {
        const char* what;
        std::string path;
        int folderError;
        bool synced;
        int error;
    } syncs[] = {
        {"a folder", File("doc.pgp"), 0, true, 0},
        {"EINVAL", File("doc.pgp"), EINVAL, true, 0},
        {"EROFS", File("doc.pgp"), EROFS, true, 0},
        {"EIO", File("doc.pgp"), EIO, false, EIO},
        {"a folder that does not exist", File("no such folder/doc.pgp"), 0, false, ENOENT},
        {"a file in place of the folder", File("doc.pgp/inside.pgp"), 0, false, ENOTDIR},
    };
    const long descriptors = OpenDescriptors();
    for (const auto& c : syncs) {
        SCOPED_TRACE(c.what);
        SyncWatch watch;
        watch.folderError = c.folderError;
        syncWatch = &watch;
        errno = 0;
        const bool synced = disk.SyncFolder(c.path);
        const int error = errno;
        syncWatch = nullptr;
        EXPECT_EQ(synced, c.synced);
        if (!c.synced) {
            EXPECT_EQ(error, c.error) << std::strerror(error);
        }
        EXPECT_EQ(OpenDescriptors(), descriptors);
    }
}

// The steps of a save, in order: the new file made, its owner kept, written,
// flushed, named (when it was made without a name), closed, given the
// target's name and, last, the folder flushed. A folder that cannot be
// flushed, for any reason, does not fail the save; a save that fails before
// the rename never flushes the folder.
TEST_F(ReplacementFileTest, ASaveSyncsTheFolderAfterTheRename) {
    using Step = FailingFileSystem::Step;
    const std::string path = File("doc.pgp");
    for (const bool unnamed : Unnamed()) {
        SCOPED_TRACE(unnamed ? "unnamed" : "named");
        for (const int error : {0, EINVAL, EROFS, EIO, EACCES}) {
            SCOPED_TRACE(error == 0 ? "synced" : std::strerror(error));
            Put(path, "old");
            FailingFileSystem files(error == 0 ? Step::Nothing : Step::SyncFolder, 0, error);
            files.unnamedFiles = unnamed;
            int saveError = -1;
            EXPECT_TRUE(ReplaceFileContents(path, "new", saveError));
            EXPECT_EQ(saveError, 0);
            EXPECT_EQ(files.failures, error == 0 ? 0 : 1);
            std::vector<Step> expected{Step::Create, Step::Owner, Step::Write, Step::Flush};
            if (unnamed) expected.push_back(Step::Name);
            expected.insert(expected.end(), {Step::Close, Step::Rename, Step::SyncFolder});
            EXPECT_EQ(files.steps, expected);
            EXPECT_EQ(Bytes(path), "new");
            EXPECT_EQ(Names(), std::vector<std::string>{"doc.pgp"});
        }
        for (const Step failing : {Step::Write, Step::Flush, Step::Close, Step::Rename}) {
            SCOPED_TRACE(static_cast<int>(failing));
            Put(path, "old");
            FailingFileSystem files(failing);
            files.unnamedFiles = unnamed;
            EXPECT_FALSE(ReplaceFileContents(path, "new"));
            EXPECT_EQ(std::count(files.steps.begin(), files.steps.end(), Step::SyncFolder), 0);
            EXPECT_EQ(Bytes(path), "old");
        }
    }
}

// A file the user may not write (read-only) is kept as it is, as the user
// asked; a file of the same user that may be written is replaced. Root may
// write any file, so as root the check runs in a child process as "nobody".
TEST_F(ReplacementFileTest, AFileTheUserMayNotWriteIsKept) {
    const std::string locked = File("locked.pgp");
    const std::string open = File("open.pgp");
    Put(locked, "read only");
    Put(open, "writable");
    ASSERT_EQ(::chmod(locked.c_str(), 0444), 0);
    const bool asRoot = ::geteuid() == 0;
    if (asRoot) {
        for (const std::string& path : {folder_.Path(), locked, open})
            if (::chown(path.c_str(), Nobody, NoGroup) != 0)
                GTEST_SKIP() << "no files of nobody here: " << std::strerror(errno);
    }
    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        if ((asRoot && !BecomeNobody()) || !MayWrite(folder_.Path()) || MayWrite(locked)) ::_exit(CannotPlayTheUser);
        const bool lockedReplaced = ReplaceFileContents(locked, "new");
        const bool openReplaced = ReplaceFileContents(open, "new");
        ::_exit((lockedReplaced ? 1 : 0) + (openReplaced ? 0 : 2));
    }
    int status = 0;
    ASSERT_EQ(::waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFEXITED(status));
    if (WEXITSTATUS(status) == CannotPlayTheUser) GTEST_SKIP() << "the tests cannot play another user here";
    EXPECT_EQ(WEXITSTATUS(status), 0) << "1: the read-only file was replaced, 2: the writable one was not";
    EXPECT_EQ(Bytes(locked), "read only");
    EXPECT_EQ(Bytes(open), "new");
    EXPECT_EQ(Names(), (std::vector<std::string>{"locked.pgp", "open.pgp"}));
}

// The new file takes the old one's owner and group: root gives both; another
// user keeps the group when it belongs to it and otherwise saves all the same.
// The set-user and set-group bits, cleared by a change of owner, are put back
// as root; a user's save never hands them to that user (the system clears
// them when a user writes the file).
// A symbolic link is saved through: the owner is that of the file it names.
// Other users are played by "nobody" in a child process, so the test runs as
// root.
TEST_F(ReplacementFileTest, KeepsTheOwnerAndGroupOfTheOldFile) {
    if (::geteuid() != 0) GTEST_SKIP() << "files of other owners and groups can only be made as root; the tests do not run as root";
    using Step = FailingFileSystem::Step;
    constexpr uid_t root = 0, nobody = Nobody;
    constexpr gid_t users = 100, nogroup = NoGroup, other = 4321;
    struct Case {
        const char* what;
        bool byNobody; // saved by nobody (in nogroup and users), else by root
        bool throughLink; // saved through a link of root's own
        uid_t owner;
        gid_t group;
        mode_t mode;
        Step failing;
        uid_t keptOwner;
        gid_t keptGroup;
        mode_t keptMode;
    };
    const Case cases[] = {
        {"root saves a file of nobody:users", false, false, nobody, users, 0640, Step::Nothing, nobody, users, 0640},
        {"root saves a file of nobody:nogroup", false, false, nobody, nogroup, 0640, Step::Nothing, nobody, nogroup,
         0640},
        {"root saves a set-group file", false, false, nobody, users, 02660, Step::Nothing, nobody, users, 02660},
        {"root saves a set-user, set-group file", false, false, nobody, users, 06755, Step::Nothing, nobody, users,
         06755},
        {"root saves through a link", false, true, nobody, users, 0640, Step::Nothing, nobody, users, 0640},
        {"nobody saves its file of group users", true, false, nobody, users, 0640, Step::Nothing, nobody, users, 0640},
        {"nobody saves root's file of group users", true, false, root, users, 0666, Step::Nothing, nobody, users,
         0666},
        {"nobody saves root's set-user file", true, false, root, users, 04770, Step::Nothing, nobody, users, 0770},
        {"nobody saves its file of a group it is not in", true, false, nobody, other, 0660, Step::Nothing, nobody,
         nogroup, 0660},
        {"the owner cannot be given", false, false, nobody, users, 0640, Step::Owner, root, root, 0640},
    };
    if (::chown(folder_.Path().c_str(), nobody, nogroup) != 0)
        GTEST_SKIP() << "no files of other owners here: " << std::strerror(errno);
    const std::string path = File("doc.pgp");
    const std::string link = File("link.pgp");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        fs::remove(link);
        if (c.throughLink) {
            fs::create_symlink("doc.pgp", link);
            ASSERT_EQ(::lchown(link.c_str(), root, root), 0);
        }
        const std::string saved = c.throughLink ? link : path;
        Put(path, "old");
        ASSERT_EQ(::chown(path.c_str(), c.owner, c.group), 0);
        ASSERT_EQ(::chmod(path.c_str(), c.mode), 0);
        FailingFileSystem files(c.failing);
        bool done = false;
        if (c.byNobody) {
            const pid_t child = ::fork();
            ASSERT_GE(child, 0);
            if (child == 0) {
                if (!BecomeNobody({users}) || !MayWrite(folder_.Path())) ::_exit(CannotPlayTheUser);
                ::_exit(ReplaceFileContents(saved, "new") ? 0 : 1);
            }
            int status = 0;
            ASSERT_EQ(::waitpid(child, &status, 0), child);
            ASSERT_TRUE(WIFEXITED(status));
            if (WEXITSTATUS(status) == CannotPlayTheUser)
                GTEST_SKIP() << "the tests cannot play another user here";
            done = WEXITSTATUS(status) == 0;
        } else {
            done = ReplaceFileContents(saved, "new");
        }
        EXPECT_TRUE(done);
        EXPECT_EQ(files.failures, c.failing == Step::Owner ? 1 : 0);
        EXPECT_EQ(Bytes(path), "new");
        struct stat st {};
        ASSERT_EQ(::stat(path.c_str(), &st), 0);
        EXPECT_EQ(st.st_uid, c.keptOwner);
        EXPECT_EQ(st.st_gid, c.keptGroup);
        EXPECT_EQ(st.st_mode & 07777, c.keptMode);
        if (c.throughLink) {
            EXPECT_TRUE(fs::is_symlink(link));
            EXPECT_EQ(Names(), (std::vector<std::string>{"doc.pgp", "link.pgp"}));
        } else {
            EXPECT_EQ(Names(), std::vector<std::string>{"doc.pgp"});
        }
    }
}

// A name as long as a name may be (255 bytes: 85 Chinese characters) is
// saved: the new file has no name while it is written, or, where the file
// system makes none without a name, a short name of its own beside it.
TEST_F(ReplacementFileTest, SavesANameOfTheLongestLength) {
    std::string name;
    for (int i = 0; i < 85; ++i) name += "文";
    ASSERT_EQ(name.size(), 255u);
    const std::string path = File(name);
    for (const bool unnamed : Unnamed()) {
        FailingFileSystem files;
        files.unnamedFiles = unnamed;
        for (const bool existing : {false, true}) {
            SCOPED_TRACE(testing::Message() << (unnamed ? "unnamed, " : "named, ")
                                            << (existing ? "over a file" : "no file yet"));
            if (existing)
                Put(path, "old");
            else
                fs::remove(path);
            {
                ReplacementFile file(path);
                ASSERT_TRUE(file.Good());
                ASSERT_TRUE(file.Write(existing ? "replaced" : "made"));
                std::vector<std::string> names = Names();
                std::erase(names, name);
                if (unnamed) {
                    EXPECT_EQ(names, std::vector<std::string>{});
                } else {
                    // The temporary file is in the same folder, under a short name.
                    ASSERT_EQ(names.size(), 1u);
                    EXPECT_LE(names[0].size(), 16u) << names[0];
                }
                ASSERT_TRUE(file.Commit());
            }
            EXPECT_EQ(Bytes(path), existing ? "replaced" : "made");
            EXPECT_EQ(Names(), std::vector<std::string>{name});
        }
    }

    // A name without a folder: the new file is made in the current one.
    const fs::path was = fs::current_path();
    fs::current_path(folder_.Path());
    const bool saved = ReplaceFileContents("here.pgp", "here");
    fs::current_path(was);
    EXPECT_TRUE(saved);
    EXPECT_EQ(Bytes(File("here.pgp")), "here");
    EXPECT_EQ(Names(), (std::vector<std::string>{"here.pgp", name}));
}

TEST_F(ReplacementFileTest, AFailedStepKeepsTheOldFileByteForByte) {
    using Step = FailingFileSystem::Step;
    const std::string old = std::string("the old document\r\n\x08\x00", 20);
    const std::string fresh(20000, 'n');
    struct Case {
        const char* what;
        Step step;
        std::uint64_t writeLimit;
    };
    const Case cases[] = {
        {"the new file cannot be made", Step::Create, 0},
        {"the first write fails", Step::Write, 0},
        {"a write fails after 4096 bytes", Step::Write, 4096},
        {"the last byte does not fit", Step::Write, 19999},
        {"the flush fails", Step::Flush, 0},
        {"the new file cannot be named", Step::Name, 0},
        {"the close fails", Step::Close, 0},
        {"the rename fails", Step::Rename, 0},
    };
    // Made without a name, or with one where the file system makes no
    // unnamed files (which then have no naming step). No failure leaves a
    // descriptor open.
    const long descriptors = OpenDescriptors();
    for (const bool unnamed : Unnamed()) {
        for (const bool existing : {true, false}) {
            for (const Case& c : cases) {
                if (!unnamed && c.step == Step::Name) continue;
                SCOPED_TRACE(testing::Message() << c.what << (existing ? ", over a file" : ", no file yet")
                                                << (unnamed ? ", unnamed" : ", named"));
                const std::string path = File("doc.pgp");
                if (existing)
                    Put(path, old);
                else
                    fs::remove(path);
                {
                    FailingFileSystem files(c.step, c.writeLimit);
                    files.unnamedFiles = unnamed;
                    EXPECT_FALSE(ReplaceFileContents(path, fresh));
                    EXPECT_EQ(files.failures, 1);
                }
                EXPECT_EQ(Bytes(path), existing ? old : "<none>");
                EXPECT_EQ(Names(), existing ? std::vector<std::string>{"doc.pgp"} : std::vector<std::string>{});
                EXPECT_EQ(OpenDescriptors(), descriptors);
            }
        }
    }
}

// While the new contents are written the folder holds only what it held
// before, and a write that fails (a full disk) leaves it so. Where the file
// system makes no unnamed files the new file shows under its short name while
// it is written, and is removed when the write fails.
TEST_F(ReplacementFileTest, AWriteThatFailsLeavesNoOtherFile) {
    const std::string path = File("doc.pgp");
    for (const bool unnamed : Unnamed()) {
        SCOPED_TRACE(unnamed ? "unnamed" : "named");
        Put(path, "old");
        FailingFileSystem files(FailingFileSystem::Step::Write, 1 << 20);
        files.unnamedFiles = unnamed;
        std::vector<std::vector<std::string>> seen; // the folder at each write
        files.beforeWrite = [&](std::uint64_t) { seen.push_back(Names()); };
        int error = 0;
        EXPECT_FALSE(ReplaceFileContents(path, std::string(3 << 20, 'n'), error));
        EXPECT_EQ(error, ENOSPC);
        ASSERT_EQ(seen.size(), 1u);
        EXPECT_EQ(seen[0].size(), unnamed ? 1u : 2u);
        EXPECT_EQ(Bytes(path), "old");
        EXPECT_EQ(Names(), std::vector<std::string>{"doc.pgp"});
    }
}

// A save killed while it writes (a child process that stops in its second
// write, says so through a pipe and is killed) leaves the folder as it was.
// Where the file system makes no unnamed files the named new file stays
// behind, as it always did there: the check sees what a kill leaves.
TEST_F(ReplacementFileTest, ASaveKilledWhileItWritesLeavesNothingBehind) {
    const std::string path = File("doc.pgp");
    for (const bool unnamed : Unnamed()) {
        SCOPED_TRACE(unnamed ? "unnamed" : "named");
        for (const auto& e : fs::directory_iterator(folder_.Path())) fs::remove(e.path());
        Put(path, "old");
        int writing[2] = {-1, -1};
        ASSERT_EQ(::pipe(writing), 0);
        const pid_t child = ::fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            ::close(writing[0]);
            FailingFileSystem files;
            files.unnamedFiles = unnamed;
            files.beforeWrite = [&](std::uint64_t offset) {
                if (offset == 0) return;
                // A megabyte is on the disk: say so, and wait for the kill.
                const char now = 'w';
                if (::write(writing[1], &now, 1) != 1) ::_exit(2);
                for (;;) ::pause();
            };
            ReplacementFile file(path);
            const std::string megabyte(1 << 20, 'n');
            for (int i = 0; i < 8; ++i) file.Write(megabyte);
            ::_exit(file.Commit() ? 0 : 1);
        }
        ::close(writing[1]);
        char said = 0;
        const ssize_t got = ::read(writing[0], &said, 1);
        ::close(writing[0]);
        const std::vector<std::string> whileWriting = Names();
        ::kill(child, SIGKILL);
        int status = 0;
        ASSERT_EQ(::waitpid(child, &status, 0), child);
        ASSERT_EQ(got, 1) << "the save ended before its second write";
        EXPECT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL);
        EXPECT_EQ(whileWriting.size(), unnamed ? 1u : 2u);
        EXPECT_EQ(Names().size(), unnamed ? 1u : 2u);
        EXPECT_EQ(Bytes(path), "old");
    }
}

// A failed save says why: the error number of the step that failed, for each
// cause the file-system double plays, and from the disk itself for the causes
// a test can make there (a missing folder, a name too long, a folder in the
// way). Where a later step fails too, with another number (a failing disk's
// close after its flush), the first failed step's is kept. Saves that
// succeed give 0.
TEST_F(ReplacementFileTest, AFailedSaveGivesTheErrorOfItsStep) {
    using Step = FailingFileSystem::Step;
    const struct {
        Step step;
        int error;
        Step later = Step::Nothing; // a later step that fails too
        int laterError = 0;
        int failures = 1;           // the steps that failed
    } played[] = {
        {Step::Create, EROFS},  {Step::Create, EACCES},      {Step::Create, EPERM},  {Step::Create, ENAMETOOLONG},
        {Step::Create, ENOENT}, {Step::Create, ENOTDIR},     {Step::Write, ENOSPC},  {Step::Write, EDQUOT},
        {Step::Flush, EIO},     {Step::Flush, ENOSPC},       {Step::Name, EMLINK},   {Step::Close, EIO},
        {Step::Rename, EROFS},  {Step::Rename, ENAMETOOLONG}, {Step::Rename, EBUSY},
        // Two steps fail, each with its own number.
        {Step::Flush, ENOSPC, Step::Close, EIO, 2},
        {Step::Flush, EIO, Step::Close, ENOSPC, 2},
        {Step::Name, EMLINK, Step::Close, EIO, 2},
        {Step::Write, ENOSPC, Step::Close, EIO, 2},
        // A save whose write failed is neither flushed nor given the name.
        {Step::Write, EDQUOT, Step::Flush, EIO, 1},
        {Step::Write, EDQUOT, Step::Rename, EROFS, 1},
    };
    const std::string path = File("doc.pgp");
    for (const bool unnamed : Unnamed()) {
        for (const auto& c : played) {
            if (!unnamed && c.step == Step::Name) continue;
            SCOPED_TRACE(testing::Message() << "step " << int(c.step) << ", " << std::strerror(c.error)
                                            << ", then step " << int(c.later) << (unnamed ? ", unnamed" : ", named"));
            Put(path, "old");
            FailingFileSystem files(c.step, 10, c.error);
            if (c.later != Step::Nothing) files.alsoFailing[c.later] = c.laterError;
            files.unnamedFiles = unnamed;
            {
                ReplacementFile file(path);
                const bool saved = file.Write("new contents") && file.Commit();
                EXPECT_FALSE(saved);
                EXPECT_EQ(file.Error(), c.error) << std::strerror(file.Error());
            }
            EXPECT_EQ(files.failures, c.failures);
            int error = 0;
            EXPECT_FALSE(ReplaceFileContents(path, "new contents", error));
            EXPECT_EQ(error, c.error) << std::strerror(error);
            EXPECT_EQ(Bytes(path), "old");
            EXPECT_EQ(Names(), std::vector<std::string>{"doc.pgp"});
        }
    }

    int error = -1;
    EXPECT_TRUE(ReplaceFileContents(path, "new", error));
    EXPECT_EQ(error, 0);
    fs::create_directory(File("a folder"));
    Put(File("a file"), "");
    const struct {
        const char* what;
        std::string path;
        int error;
    } real[] = {
        {"a folder that does not exist", File("no such folder/doc.pgp"), ENOENT},
        {"a file in place of a folder", File("a file/doc.pgp"), ENOTDIR},
        {"a folder name too long", File(std::string(256, 'f') + "/doc.pgp"), ENAMETOOLONG},
        {"a file name too long", File(std::string(256, 'n')), ENAMETOOLONG},
        {"a folder in place of the file", File("a folder"), EISDIR},
    };
    for (const bool unnamed : Unnamed()) {
        FailingFileSystem files;
        files.unnamedFiles = unnamed;
        for (const auto& c : real) {
            SCOPED_TRACE(testing::Message() << c.what << (unnamed ? ", unnamed" : ", named"));
            error = 0;
            EXPECT_FALSE(ReplaceFileContents(c.path, "new", error));
            EXPECT_EQ(error, c.error) << std::strerror(error);
        }
    }
    EXPECT_EQ(Names(), (std::vector<std::string>{"a file", "a folder", "doc.pgp"}));
}

// A folder the user may not write in and a read-only file give "permission
// denied" (EACCES) from the disk. Root may write anywhere, so as root the
// saves run in a child process as "nobody".
TEST_F(ReplacementFileTest, AFolderOrFileTheUserMayNotWriteGivesPermissionDenied) {
    const std::string locked = File("locked");
    const std::string readOnly = File("read only.pgp");
    fs::create_directory(locked);
    Put(readOnly, "old");
    const bool asRoot = ::geteuid() == 0;
    if (asRoot) {
        for (const std::string& p : {folder_.Path(), locked, readOnly})
            if (::chown(p.c_str(), Nobody, NoGroup) != 0)
                GTEST_SKIP() << "no files of nobody here: " << std::strerror(errno);
    }
    ASSERT_EQ(::chmod(locked.c_str(), 0555), 0);
    ASSERT_EQ(::chmod(readOnly.c_str(), 0444), 0);
    for (const bool unnamed : Unnamed()) {
        SCOPED_TRACE(unnamed ? "unnamed" : "named");
        int answers[2] = {-1, -1};
        ASSERT_EQ(::pipe(answers), 0);
        const pid_t child = ::fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            ::close(answers[0]);
            // The user may write in the test folder, and neither in the
            // locked folder nor the read-only file.
            if ((asRoot && !BecomeNobody()) || !MayWrite(folder_.Path()) || MayWrite(locked) || MayWrite(readOnly))
                ::_exit(CannotPlayTheUser);
            FailingFileSystem files;
            files.unnamedFiles = unnamed;
            int errors[2] = {0, 0};
            if (ReplaceFileContents(locked + "/new.pgp", "new", errors[0])) errors[0] = 0;
            if (ReplaceFileContents(readOnly, "new", errors[1])) errors[1] = 0;
            ::_exit(::write(answers[1], errors, sizeof errors) == sizeof errors ? 0 : 11);
        }
        ::close(answers[1]);
        int errors[2] = {-1, -1};
        const ssize_t got = ::read(answers[0], errors, sizeof errors);
        ::close(answers[0]);
        int status = 0;
        ASSERT_EQ(::waitpid(child, &status, 0), child);
        ASSERT_TRUE(WIFEXITED(status));
        if (WEXITSTATUS(status) == CannotPlayTheUser) GTEST_SKIP() << "the tests cannot play another user here";
        ASSERT_EQ(WEXITSTATUS(status), 0);
        ASSERT_EQ(got, ssize_t(sizeof errors));
        EXPECT_EQ(errors[0], EACCES) << std::strerror(errors[0]);
        EXPECT_EQ(errors[1], EACCES) << std::strerror(errors[1]);
    }
    EXPECT_TRUE(fs::is_empty(locked));
    EXPECT_EQ(Bytes(readOnly), "old");
    EXPECT_EQ(Names(), (std::vector<std::string>{"locked", "read only.pgp"}));
}

TEST_F(ReplacementFileTest, WritesAtPositionsAndNothingAfterAFailure) {
    const std::string path = File("movie.avi");
    Put(path, "old");
    {
        ReplacementFile file(path);
        ASSERT_TRUE(file.Good());
        ASSERT_TRUE(file.Write("RIFF....tail"));
        file.Seek(4);
        ASSERT_TRUE(file.Write("size"));
        EXPECT_EQ(file.Position(), 8u);
        EXPECT_EQ(Bytes(path), "old"); // until the commit
        ASSERT_TRUE(file.Commit());
        EXPECT_FALSE(file.Commit());
    }
    EXPECT_EQ(Bytes(path), "RIFFsizetail");

    // Once a write failed, later writes and the commit fail too.
    {
        FailingFileSystem files(FailingFileSystem::Step::Write, 2);
        ReplacementFile file(path);
        EXPECT_FALSE(file.Write("abc"));
        files.failing = FailingFileSystem::Step::Nothing;
        EXPECT_FALSE(file.Write("d"));
        EXPECT_FALSE(file.Commit());
    }
    // Given up, or destroyed uncommitted: the old file stays.
    {
        ReplacementFile file(path);
        ASSERT_TRUE(file.Write("x"));
        file.Discard();
        EXPECT_FALSE(file.Commit());
    }
    {
        ReplacementFile file(path);
        ASSERT_TRUE(file.Write("y"));
    }
    EXPECT_EQ(Bytes(path), "RIFFsizetail");
    EXPECT_EQ(Names(), std::vector<std::string>{"movie.avi"});
    EXPECT_FALSE(ReplacementFile(File("no such folder/a.bmp")).Good());
}

// A real disk that fills up: 8 KB of tmpfs holding a 3 KB file, replaced by
// 20 KB.
TEST(ReplacementFileOnAFullDisk, KeepsTheOldFile) {
    SmallDisk disk;
    if (!disk.Mounted()) GTEST_SKIP() << disk.Why();
    const std::string path = disk.File("old.pgp");
    const std::string old(3000, 'o');
    std::ofstream(path, std::ios::binary) << old;
    EXPECT_FALSE(ReplaceFileContents(path, std::string(20000, 'n')));
    std::ifstream in(path, std::ios::binary);
    EXPECT_EQ(std::string(std::istreambuf_iterator<char>(in), {}), old);
    EXPECT_EQ(std::distance(fs::directory_iterator(disk.Folder()), fs::directory_iterator()), 1);
}

// The disk's own words for a full disk and a read-only file system.
TEST(ReplacementFileOnASmallDisk, AFullOrReadOnlyDiskGivesItsError) {
    for (const bool readOnly : {false, true}) {
        SCOPED_TRACE(readOnly ? "read-only" : "full");
        SmallDisk disk("size=8k", readOnly ? MS_RDONLY : 0);
        if (!disk.Mounted()) GTEST_SKIP() << disk.Why();
        int error = 0;
        EXPECT_FALSE(ReplaceFileContents(disk.File("new.pgp"), std::string(20000, 'n'), error));
        EXPECT_EQ(error, readOnly ? EROFS : ENOSPC) << std::strerror(error);
        EXPECT_TRUE(fs::is_empty(disk.Folder()));
    }
}

} // namespace
