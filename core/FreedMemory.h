#pragma once
// The allocator's side of the memory bound.
//
// Arenas: glibc gives every thread that allocates an arena of its own (up to
// eight a core), each a 64 MiB reservation of address space; the graphics
// driver's threads would take gigabytes of it that the program never uses,
// and that an address-space limit counts. KeepAllocatorArenasFew, called
// first in main (before any thread starts), holds them to two.
//
// Memory freed goes back to the system: the allocator keeps what a released
// drawing held (its samples, the lists the graphics driver freed) and what a
// paint's bins held, for later use, so that the resident size would stay at
// the peak and every judgement of the memory left (core/AvailableMemory.h)
// would count it against the next document. Whether there is enough to give
// back is looked at when the outermost judged work ends (core/MemoryJudge.h).
// Looking walks every free chunk of the heap (mallinfo2: hundreds of
// milliseconds on a large fragmented heap), and so does the trim, so it is
// done only when one of two cheap signs says much may be free: the resident
// size (one read of /proc/self/statm) has grown by the threshold since the
// last look, or the work released graphs whose samples and lists held that
// much (NoteMemoryReleased). A small work while a large document is held
// reads the resident size and nothing else.
#include <cstdint>

// At most two malloc arenas from now on (what threads hold already stays).
void KeepAllocatorArenasFew();

// The resident size grows, or released graphs held, at least this much
// before the allocator is looked at; it holds at least this much free
// before it is given back.
constexpr std::int64_t FreedMemoryWorthReturning = std::int64_t{64} << 20;

// What the allocator holds: the free bytes it keeps for later use.
struct AllocatorBytes {
    std::int64_t free = 0;
};
AllocatorBytes AllocatorHolds();
// The process's resident size (/proc/self/statm), -1 when it cannot be read.
// Reads without allocating.
std::int64_t ResidentBytes();

// Gives every free page of every arena back (glibc's malloc_trim(0)); the
// resident size after it is where the next growth counts from.
void ReturnFreedMemory();
// How often memory has been given back since the program started.
std::int64_t FreedMemoryReturns();

// A work begins (the outermost judge). Reads nothing.
void NoteWorkBegins() noexcept;
// Graphs whose samples and lists held about `bytes` have been released (a
// new document, 全部删除, a deleted row, the document an open replaced).
// Within a work, the work's end looks; outside any, the look comes at once.
void NoteMemoryReleased(std::int64_t bytes) noexcept;
// The work has ended. The allocator is looked at only when the resident size
// has grown by FreedMemoryWorthReturning since the last look (or return),
// the lowest it has been read at since counted as that point, or when the
// graphs released since then held that much; memory goes back when the
// allocator then holds at least that much free. Either way the resident size
// after the look is where the next growth counts from.
void ReturnFreedMemoryAfterWork() noexcept;
