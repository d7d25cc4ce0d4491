#include "core/FileErrorText.h"

#include "core/Globals.h"

#include <cerrno>
#include <cstring>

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
    default: return std::strerror(error);
    }
}

std::string WithFileErrorCause(const std::string& text, int error) {
    const std::string cause = FileErrorCause(error);
    return cause.empty() ? text : text + CrLf + cause;
}
