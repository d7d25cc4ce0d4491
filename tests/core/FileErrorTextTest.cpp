// The cause a refused save gives under its message: our words for the causes
// a user can act on, the system's for any other.
#include "core/FileErrorText.h"
#include "core/Globals.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <clocale>
#include <cstring>

namespace {

TEST(FileErrorText, EachErrorHasItsCause) {
    const struct {
        int error;
        std::string cause;
    } rows[] = {
        {0, ""},
        {ENOSPC, "磁盘已满。"},
        {EDQUOT, "磁盘已满。"},
        {EROFS, "文件系统是只读的。"},
        {EACCES, "没有写入权限。"},
        {EPERM, "没有写入权限。"},
        {ENAMETOOLONG, "文件名太长。"},
        {ENOENT, "文件夹不存在。"},
        {ENOTDIR, "文件夹不存在。"},
        {EIO, std::strerror(EIO)},
        {EISDIR, std::strerror(EISDIR)},
        {EFBIG, std::strerror(EFBIG)},
    };
    for (const auto& r : rows) {
        SCOPED_TRACE(r.error);
        EXPECT_EQ(FileErrorCause(r.error), r.cause);
    }
    // The system's words are its own text, never empty.
    EXPECT_FALSE(FileErrorCause(EIO).empty());
}

// The system's words come in UTF-8: in the locale's language where the locale
// writes UTF-8, else in the C locale's (not the language's words squeezed into
// another character set).
TEST(FileErrorText, TheSystemsWordsAreUtf8) {
    const std::string saved = std::setlocale(LC_ALL, nullptr);
    if (!std::setlocale(LC_ALL, "de_DE.UTF-8")) GTEST_SKIP() << "no de_DE.UTF-8 locale";
    const std::string german = FileErrorCause(EBUSY);
    EXPECT_EQ(german, std::strerror(EBUSY));
    EXPECT_NE(german.find("Ger\xC3\xA4t"), std::string::npos) << german;

    std::setlocale(LC_CTYPE, "C");
    const std::string plain = FileErrorCause(EBUSY);
    std::setlocale(LC_ALL, saved.c_str());
    EXPECT_EQ(plain, "Device or resource busy");
}

TEST(FileErrorText, TheCauseStandsOnALineBelowTheMessage) {
    EXPECT_EQ(WithFileErrorCause("无法保存文件：/home/u/文档.pgp", ENOSPC), "无法保存文件：/home/u/文档.pgp" + CrLf + "磁盘已满。");
    EXPECT_EQ(WithFileErrorCause("写文件时出错。", EROFS), "写文件时出错。" + CrLf + "文件系统是只读的。");
    EXPECT_EQ(WithFileErrorCause("无法保存文件：/a.bmp", 0), "无法保存文件：/a.bmp");
}

} // namespace
