#include "core/FreedMemory.h"

#include "core/Globals.h"

// A standard header first: it tells whether the C library is glibc.
#include <cstdlib>
#if defined(__GLIBC__)
#include <malloc.h>
#endif

#include <fcntl.h>
#include <unistd.h>

#include <algorithm>

namespace {

std::int64_t returns = 0;
// Whether an outermost work is running.
bool working = false;
// The bytes the graphs released since the last look held.
std::int64_t released = 0;
// The resident size after the last look at the allocator (or return),
// lowered to any smaller one read since: growth past it may be memory freed
// and kept. 0 before the first look, so that the first work's end looks.
std::int64_t settled = 0;

// Back to the start between tests (see ResetProgramState): no work running,
// nothing released, no look yet.
[[maybe_unused]] const bool resetRegistered = AddProgramStateReset([] {
    working = false;
    released = 0;
    settled = 0;
});

// Looks at the allocator and gives its free memory back when that is worth
// it; the resident size afterwards becomes the settled one.
void LookAndReturn(std::int64_t resident) noexcept {
    released = 0;
    if (AllocatorHolds().free >= FreedMemoryWorthReturning) {
        ReturnFreedMemory();
        return;
    }
    settled = resident;
}

// The cheap signs, then the look when they call for it.
void ReturnIfWorthIt() noexcept {
    const std::int64_t resident = ResidentBytes();
    if (resident < 0) return;
    if (released < FreedMemoryWorthReturning && resident - settled < FreedMemoryWorthReturning) {
        settled = std::min(settled, resident);
        return;
    }
    LookAndReturn(resident);
}

} // namespace

void KeepAllocatorArenasFew() {
#if defined(__GLIBC__)
    mallopt(M_ARENA_MAX, 2);
#endif
}

AllocatorBytes AllocatorHolds() {
    AllocatorBytes b;
#if defined(__GLIBC__)
    const struct mallinfo2 m = mallinfo2();
    b.free = static_cast<std::int64_t>(m.fordblks);
#endif
    return b;
}

std::int64_t ResidentBytes() {
    // "size resident shared ..." in pages; read into a buffer of its own so
    // that it works where memory has run out.
    const int fd = open("/proc/self/statm", O_RDONLY | O_CLOEXEC);
    if (fd < 0) return -1;
    char text[128];
    const ssize_t n = read(fd, text, sizeof text - 1);
    close(fd);
    if (n <= 0) return -1;
    text[n] = '\0';
    char* end = nullptr;
    std::strtoll(text, &end, 10);
    const long long pages = std::strtoll(end, &end, 10);
    const long pageSize = sysconf(_SC_PAGESIZE);
    if (pages <= 0 || pageSize <= 0) return -1;
    return static_cast<std::int64_t>(pages) * pageSize;
}

void ReturnFreedMemory() {
#if defined(__GLIBC__)
    // The free pages of every arena, not only the top of the heap.
    malloc_trim(0);
#endif
    ++returns;
    released = 0;
    if (const std::int64_t resident = ResidentBytes(); resident >= 0) settled = resident;
}

std::int64_t FreedMemoryReturns() { return returns; }

void NoteWorkBegins() noexcept { working = true; }

void NoteMemoryReleased(std::int64_t bytes) noexcept {
    // Counted up to the threshold, which is all the decision needs.
    if (bytes > 0) released = std::min(FreedMemoryWorthReturning, released + std::min(bytes, FreedMemoryWorthReturning));
    if (!working) ReturnIfWorthIt();
}

void ReturnFreedMemoryAfterWork() noexcept {
    working = false;
    ReturnIfWorthIt();
}
