#include "core/FileErrorText.h"

#include "core/Globals.h"
#include "core/ReadableFile.h"

#include <cerrno>
#include <clocale>
#include <cstring>
#include <langinfo.h>
#include <locale.h>
#include <sys/stat.h>

namespace {

// The system's text for `error` in UTF-8, as every text in memory is: the
// locale's own where its characters are UTF-8, else the C locale's (a
// GBK or Latin-1 locale would write bytes that are not UTF-8).
std::string SystemErrorText(int error) {
    if (std::strcmp(nl_langinfo(CODESET), "UTF-8") == 0) return std::strerror(error);
    static const locale_t plain = newlocale(LC_ALL_MASK, "C", locale_t(0));
    return plain != locale_t(0) ? strerror_l(error, plain) : std::strerror(error);
}

// Whether the folder that would hold the file at `path` exists.
bool FolderOfExists(const std::string& path) {
    const std::string::size_type slash = path.rfind('/');
    const std::string folder = slash == std::string::npos ? "." : slash == 0 ? "/" : path.substr(0, slash);
    struct stat st {};
    return ::stat(folder.c_str(), &st) == 0 && S_ISDIR(st.st_mode);
}

} // namespace

std::string FileErrorCause(int error) {
    switch (error) {
    case 0: return {};
    case ENOSPC:
    case EDQUOT: return "磁盘已满。";
    case EROFS: return "文件系统是只读的。";
    case EACCES:
    case EPERM: return "没有写入权限。";
    case ENAMETOOLONG: return "文件名太长。";
    case ENOENT:
    case ENOTDIR: return "文件夹不存在。";
    default: return SystemErrorText(error);
    }
}

std::string WithFileErrorCause(const std::string& text, int error) {
    const std::string cause = FileErrorCause(error);
    return cause.empty() ? text : text + CrLf + cause;
}

std::string FileOpenErrorCause(int error, const std::string& path) {
    switch (error) {
    case 0: return {};
    case ENOENT: return FolderOfExists(path) ? "文件不存在。" : "文件夹不存在。";
    case ENOTDIR: return "文件夹不存在。";
    case EISDIR: return "这是文件夹，不是文件。";
    // A socket, or a device without its driver, refuses the open itself.
    case NotRegularFileError:
    case ENXIO:
    case ENODEV: return "这不是普通文件。";
    case EACCES:
    case EPERM: return "没有读取权限。";
    case ELOOP: return "符号链接的层数过多。";
    case ENAMETOOLONG: return "文件名太长。";
    default: return SystemErrorText(error);
    }
}

std::string WithFileOpenErrorCause(const std::string& text, int error, const std::string& path) {
    const std::string cause = FileOpenErrorCause(error, path);
    return cause.empty() ? text : text + CrLf + cause;
}
