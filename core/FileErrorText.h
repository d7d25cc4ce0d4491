#pragma once
// Why a file could not be written or opened, said to the user under the
// message that it was not: the causes a user can act on in words of our own,
// any other in the system's words.
#include <string>

// The cause of the system's error number `error`: "磁盘已满。" (also a full
// quota), "文件系统是只读的。", "没有写入权限。", "文件名太长。",
// "文件夹不存在。", or else the system's text for it (in the C locale's words
// where the locale does not write UTF-8); empty for 0 (a failure
// that was no file error).
std::string FileErrorCause(int error);

// `text` with the cause of `error` on a line of its own below it (after
// CrLf, as the program's other messages break their lines; `text` alone when
// there is no cause to give).
std::string WithFileErrorCause(const std::string& text, int error);

// Why the file at `path` could not be opened for reading, `error` as
// ReadableFile::Error gives it: "文件不存在。" (its folder exists) or
// "文件夹不存在。", "这是文件夹，不是文件。", "这不是普通文件。" (a FIFO, a
// device, a socket), "没有读取权限。", "符号链接的层数过多。", "文件名太长。",
// or else the system's text; empty for 0.
std::string FileOpenErrorCause(int error, const std::string& path);

// `text` with the cause of the failed open on a line of its own below it.
std::string WithFileOpenErrorCause(const std::string& text, int error, const std::string& path);
