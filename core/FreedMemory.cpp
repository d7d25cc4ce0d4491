#include "core/FreedMemory.h"

// A standard header first: it tells whether the C library is glibc.
#include <cstdlib>
#if defined(__GLIBC__)
#include <malloc.h>
#endif

void ReturnFreedMemory() {
#if defined(__GLIBC__)
    // The free pages of every arena, not only the top of the heap.
    malloc_trim(0);
#endif
}
