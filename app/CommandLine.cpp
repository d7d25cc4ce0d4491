/*
 * Joins the arguments after the program's name with single blanks.
 */
#include "app/CommandLine.h"

std::string CommandLineText(int argc, const char* const* argv) {
    std::string text;
    for (int k = 1; k < argc; ++k) {
        if (k > 1) text += ' ';
        // A null argument adds nothing, but its blank stays.
        if (argv[k] != nullptr) text += argv[k];
    }
    return text;
}
