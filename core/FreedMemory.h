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
// drawing held (its samples, the lists the graphics driver freed) for later
// use, so that the resident size would stay at the drawing's peak and every
// judgement of the memory left (core/AvailableMemory.h) would count it
// against the next document. It is given back in one place, at the end of a
// judged work (core/MemoryJudge.h), and only when the work freed a lot: the
// trim's cost has no bound on a fragmented heap, the check is cheap.
#include <cstdint>

// At most two malloc arenas from now on (what threads hold already stays).
void KeepAllocatorArenasFew();

// Resident memory not in the allocator's use grows by at least this before
// it is given back.
constexpr std::int64_t FreedMemoryWorthReturning = std::int64_t{64} << 20;

// What the allocator holds: the bytes in use (its mapped chunks included) and
// the free bytes it keeps for later use.
struct AllocatorBytes {
    std::int64_t inUse = 0;
    std::int64_t free = 0;
};
AllocatorBytes AllocatorHolds();
// The process's resident size (/proc/self/statm), -1 when it cannot be read.
// Reads without allocating.
std::int64_t ResidentBytes();

// Gives every free page of every arena back (glibc's malloc_trim(0)).
void ReturnFreedMemory();
// How often memory has been given back since the program started.
std::int64_t FreedMemoryReturns();

// A work begins (the outermost judge): the resident memory the allocator does
// not use is noted.
void NoteWorkBegins() noexcept;
// The work has ended: memory goes back when the resident memory the allocator
// does not use has grown by FreedMemoryWorthReturning over the work (what it
// freed and the allocator kept), and the allocator holds at least that much
// free. What was kept before the work (a paint's passing memory, freed
// between works) is not the work's: a small work never gives back.
void ReturnFreedMemoryAfterWork() noexcept;
