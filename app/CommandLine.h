#pragma once
// The command line as the program's one text: the arguments after the
// program's name joined by blanks (a path with blanks arrives whole), their
// bytes as the system gave them. A file name need not be UTF-8, and a
// conversion to text and back would lose the bytes that are not.
#include <string>

std::string CommandLineText(int argc, const char* const* argv);
