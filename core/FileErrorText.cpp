#include "core/FileErrorText.h"

#include "core/Globals.h"

#include <cerrno>
#include <clocale>
#include <cstring>
#include <langinfo.h>
#include <locale.h>

namespace {

// The system's text for `error` in UTF-8, as every text in memory is: the
// locale's own where its characters are UTF-8, else the C locale's (a
// GBK or Latin-1 locale would write bytes that are not UTF-8).
std::string SystemErrorText(int error) {
    if (std::strcmp(nl_langinfo(CODESET), "UTF-8") == 0) return std::strerror(error);
    static const locale_t plain = newlocale(LC_ALL_MASK, "C", locale_t(0));
    return plain != locale_t(0) ? strerror_l(error, plain) : std::strerror(error);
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
