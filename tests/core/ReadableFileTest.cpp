// Files read by a name a user or a document gave: opened only when they are
// regular files, never waiting on a FIFO or a device, and the cause of a
// refused open in the user's words.
#include "core/FileErrorText.h"
#include "core/Globals.h"
#include "core/ReadableFile.h"
#include "tests/support/TempFolder.h"
#include "tests/support/UnreadableNames.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <cstring>
#include <fstream>
#include <iostream>
#include <unistd.h>

namespace {

// Each row of UnreadableNames must fail to open with a nonzero error whose cause text matches the
// row's. A row marked asAnotherUser is opened while a ReadingAsAnotherUser is alive; if that
// cannot work here, the row is printed as skipped instead of failing.
TEST(ReadableFile, OnlyARegularFileOpensAndEveryOtherNameSaysWhy) {
    UnreadableNames names;
    for (const UnreadableName& row : names.Rows()) {
        SCOPED_TRACE(row.what);
        int error = 0;
        if (row.asAnotherUser) {
            ReadingAsAnotherUser other;
            if (!other.Works()) {
                std::cout << "[ SKIPPED row ] " << row.what << ": " << other.Why() << '\n';
                continue;
            }
            const ReadableFile file(row.path);
            EXPECT_FALSE(file.IsOpen());
            // `file` lives only inside this block, so its error is copied out before the block
            // ends.
            error = file.Error();
        } else {
            const ReadableFile file(row.path);
            EXPECT_FALSE(file.IsOpen());
            error = file.Error();
        }
        EXPECT_NE(error, 0);
        EXPECT_EQ(FileOpenErrorCause(error, row.path), row.cause);
    }
    // Checked once, after every row has been tried.
    EXPECT_FALSE(names.BlockedOnFifo());

    // The empty name is no file either.
    const ReadableFile none("");
    EXPECT_FALSE(none.IsOpen());
    // An empty name is refused with EINVAL instead of being tried as a path.
    EXPECT_EQ(none.Error(), EINVAL);
}

TEST(ReadableFile, ARegularFileReadsAsItIs) {
    TempFolder folder;
    const std::string path = folder.File("表 1.txt");
    // Written in binary so the CRLF pairs stay: "D2 1" (4) + "\r\n" (2) + "1 2" (3) + "\r\n" (2) =
    // 11 bytes.
    std::ofstream(path, std::ios::binary) << "D2 1\r\n1 2\r\n";
    // Through a link, and under a name that is not UTF-8.
    const std::string link = folder.File("link.txt");
    ASSERT_EQ(::symlink(path.c_str(), link.c_str()), 0);
    const std::string odd = folder.File("a\xFF\xFE.txt");
    // A hard link, so all three names reach the same 11 bytes.
    ASSERT_EQ(::link(path.c_str(), odd.c_str()), 0);
    for (const std::string& name : {path, link, odd}) {
        SCOPED_TRACE(name);
        ReadableFile file(name);
        ASSERT_TRUE(file.IsOpen());
        EXPECT_EQ(file.Error(), 0);
        EXPECT_EQ(file.Size(), 11u);
        char bytes[32] = {};
        EXPECT_EQ(file.Read(bytes, 4), 4u);
        EXPECT_EQ(std::string(bytes, 4), "D2 1");
        // 11 bytes - 4 already read = 7 left, then 0 at the end.
        EXPECT_EQ(file.Read(bytes, sizeof bytes), 7u);
        EXPECT_EQ(file.Read(bytes, sizeof bytes), 0u); // the end
        // Seek(6) skips "D2 1\r\n", leaving the 5 bytes "1 2\r\n".
        ASSERT_TRUE(file.Seek(6));
        EXPECT_EQ(file.Read(bytes, sizeof bytes), 5u);
        EXPECT_EQ(std::string(bytes, 5), "1 2\r\n");
    }
    // Handed over, the descriptor is the reader's to close.
    ReadableFile file(path);
    // After Release the object reports not open, yet the descriptor still reads from offset 0
    // ('D'); the test must close it itself.
    const int fd = file.Release();
    ASSERT_GE(fd, 0);
    EXPECT_FALSE(file.IsOpen());
    char c = 0;
    EXPECT_EQ(::read(fd, &c, 1), 1);
    EXPECT_EQ(c, 'D');
    ::close(fd);
}

// For ENOENT the cause depends on the path: the temp folder exists for inFolder, "gone" does not
// exist for noFolder, and a bare name counts as the current folder. Errors without a cause of
// their own fall back to strerror. Error 0 gives an empty cause.
TEST(FileOpenErrorText, EachErrorHasItsCause) {
    TempFolder folder;
    const std::string inFolder = folder.File("a.pgp");
    const std::string noFolder = folder.File("gone/a.pgp");
    const struct {
        int error;
        std::string path;
        std::string cause;
    } rows[] = {
        {0, inFolder, ""},
        {ENOENT, inFolder, "文件不存在。"},
        {ENOENT, noFolder, "文件夹不存在。"},
        {ENOENT, "a.pgp", "文件不存在。"}, // in the current folder
        {ENOTDIR, inFolder, "文件夹不存在。"},
        {EISDIR, inFolder, "这是文件夹，不是文件。"},
        {NotRegularFileError, inFolder, "这不是普通文件。"},
        {ENXIO, inFolder, "这不是普通文件。"},
        {ENODEV, inFolder, "这不是普通文件。"},
        {EACCES, inFolder, "没有读取权限。"},
        {EPERM, inFolder, "没有读取权限。"},
        {ELOOP, inFolder, "符号链接的层数过多。"},
        {ENAMETOOLONG, inFolder, "文件名太长。"},
        {EIO, inFolder, std::strerror(EIO)},
        {EMFILE, inFolder, std::strerror(EMFILE)},
    };
    for (const auto& r : rows) {
        SCOPED_TRACE(std::to_string(r.error) + " " + r.path);
        EXPECT_EQ(FileOpenErrorCause(r.error, r.path), r.cause);
    }
    // The save's causes stay the save's.
    EXPECT_EQ(FileErrorCause(EACCES), "没有写入权限。");
    // The save's causes for the same numbers speak of writing, not reading.
    EXPECT_EQ(FileErrorCause(ENOENT), "文件夹不存在。");

    // The cause goes on its own line after CrLf. With error 0 the message comes back unchanged.
    EXPECT_EQ(WithFileOpenErrorCause("无法打开文件：" + inFolder, ENOENT, inFolder),
              "无法打开文件：" + inFolder + CrLf + "文件不存在。");
    EXPECT_EQ(WithFileOpenErrorCause("无法打开文件：/a", 0, "/a"), "无法打开文件：/a");
}

TEST(FileNameText, BytesThatAreNotUtf8ShowAsReplacementCharacters) {
    EXPECT_EQ(FileNameText("/home/u/文档 1.pgp"), "/home/u/文档 1.pgp");
    // Valid UTF-8 passes through unchanged. Each invalid byte becomes its own three-byte
    // replacement character.
    EXPECT_EQ(FileNameText("/tmp/a\xFF\xFE" "b.pgp"), "/tmp/a\xEF\xBF\xBD\xEF\xBF\xBD" "b.pgp");
    EXPECT_EQ(FileNameText(""), "");
}

} // namespace
