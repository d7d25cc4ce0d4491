#pragma once
// The program's own malloc, calloc, realloc and free (AllocationWatch.cpp),
// which every library calls in place of the C library's and which hand on to
// it: the one hook that test_app, test_bins and bench/driver_memory link (an
// object library, tests/support/allocation_hook.cmake, so that the linker
// cannot leave it out).
// AllocationWatch counts the allocations the calling thread makes while a
// watch lives: every malloc, calloc and realloc of the program (operator new
// and Qt's own containers go through them), other threads' left out, for the
// ways back of a change, which must ask for no memory. FailingAllocations
// makes chosen allocations fail, as on a machine without the memory (not
// under the address sanitizer, which owns malloc). SceneBlocks counts
// llvmpipe's bin data blocks.
#include "tests/support/SceneBlockSet.h"

#include <cstddef>
#include <cstdint>

class AllocationWatch {
public:
    AllocationWatch();
    ~AllocationWatch();
    AllocationWatch(const AllocationWatch&) = delete;
    AllocationWatch& operator=(const AllocationWatch&) = delete;

    // The allocations made since the watch began.
    std::int64_t Count() const;

private:
    std::int64_t start_;
};

// While it lives, every allocation of exactly `bytes` bytes the calling thread
// makes fails (a null pointer, errno ENOMEM; operator new raises
// std::bad_alloc); `Failed()` counts them.
class FailingAllocations {
public:
    explicit FailingAllocations(std::size_t bytes);
    ~FailingAllocations();
    FailingAllocations(const FailingAllocations&) = delete;
    FailingAllocations& operator=(const FailingAllocations&) = delete;

    std::int64_t Failed() const;
    // Whether allocations can be made to fail in this build.
    static bool Available();

private:
    std::size_t before_;
    std::int64_t start_;
};

// llvmpipe's bin data blocks (tests/support/SceneBlockSet.h), counted through the program's own malloc and free
// over every thread: those live now, the most live since the last Restart,
// and all ever made. Not under the address sanitizer (it owns malloc):
// Available().
class SceneBlocks {
public:
    static constexpr std::size_t BlockBytes = SceneBlockSet::BlockBytes;
    static std::int64_t Live();
    static std::int64_t MostSinceRestart();
    static std::int64_t MadeEver();
    // The most is the number live from now on.
    static void Restart();
    static bool Available();
};
