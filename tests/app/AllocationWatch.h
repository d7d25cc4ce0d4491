#pragma once
// Counts the allocations the calling thread makes while a watch lives: every
// malloc, calloc and realloc of the test program (operator new and Qt's own
// containers go through them), other threads' left out. A test-only device of
// test_app, for the ways back of a change, which must ask for no memory.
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
