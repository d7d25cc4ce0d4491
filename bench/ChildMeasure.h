#pragma once
// The memory benchmarks measure each case in a process of its own, so that
// no case's peak resident size carries into the next.
#include "tests/support/ResidentSize.h"

#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <type_traits>

// Runs `measure` in a child process and answers what it returned, or
// `failed` when the child could not be made or gave nothing back.
template <class T, class F>
T InChild(F measure, T failed) {
    static_assert(std::is_trivially_copyable_v<T>, "sent back through a pipe");
    int ends[2];
    if (pipe(ends) != 0) return failed;
    // What is buffered is written once, not again by the child.
    std::fflush(nullptr);
    const pid_t child = fork();
    if (child == 0) {
        close(ends[0]);
        const T r = measure();
        if (write(ends[1], &r, sizeof r) != static_cast<ssize_t>(sizeof r)) _exit(1);
        _exit(0);
    }
    close(ends[1]);
    T m = failed;
    if (read(ends[0], &m, sizeof m) != static_cast<ssize_t>(sizeof m)) m = failed;
    close(ends[0]);
    int status = 0;
    waitpid(child, &status, 0);
    return m;
}
