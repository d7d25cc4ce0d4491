#include "core/FreedMemory.h"

// A standard header first: it tells whether the C library is glibc.
#include <cstdlib>
#if defined(__GLIBC__)
#include <malloc.h>
#endif

#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <limits>

namespace {

std::int64_t returns = 0;
// The resident bytes the allocator did not use when the work began (none:
// no work has begun).
std::int64_t unusedAtStart = std::numeric_limits<std::int64_t>::max();

// Resident bytes beyond what the allocator has in use, or nothing.
bool ResidentUnused(std::int64_t& unused, AllocatorBytes& held) {
    const std::int64_t resident = ResidentBytes();
    if (resident < 0) return false;
    held = AllocatorHolds();
    unused = resident - held.inUse;
    return true;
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
    b.inUse = static_cast<std::int64_t>(m.uordblks + m.hblkhd);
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
}

std::int64_t FreedMemoryReturns() { return returns; }

void NoteWorkBegins() noexcept {
    std::int64_t unused = 0;
    AllocatorBytes held;
    unusedAtStart = ResidentUnused(unused, held) ? unused : std::numeric_limits<std::int64_t>::max();
}

void ReturnFreedMemoryAfterWork() noexcept {
    std::int64_t unused = 0;
    AllocatorBytes held;
    const std::int64_t atStart = unusedAtStart;
    unusedAtStart = std::numeric_limits<std::int64_t>::max();
    if (atStart == std::numeric_limits<std::int64_t>::max() || !ResidentUnused(unused, held)) return;
    if (held.free < FreedMemoryWorthReturning || unused - atStart < FreedMemoryWorthReturning) return;
    ReturnFreedMemory();
}
