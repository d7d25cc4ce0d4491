#include "tests/support/AllocationWatch.h"

#include "tests/support/SceneBlockSet.h"

#include <malloc.h>

#include <atomic>
#include <cerrno>
#include <cstddef>
#include <cstdlib>

namespace {

// Per thread, with no initialiser to run: reading them allocates nothing.
constinit thread_local int watches = 0;
constinit thread_local std::int64_t allocations = 0;
// The size whose allocations fail (0: none), and how many did.
constinit thread_local std::size_t failingSize = 0;
constinit thread_local std::int64_t failures = 0;

void Note() noexcept {
    if (watches > 0) ++allocations;
}

// llvmpipe's scene blocks.
[[maybe_unused]] constinit SceneBlockSet sceneBlocks;

// Whether an allocation of `size` bytes is to fail.
[[maybe_unused]] bool Fails(std::size_t size) noexcept {
    if (failingSize == 0 || size != failingSize) return false;
    ++failures;
    errno = ENOMEM;
    return true;
}

} // namespace

#if defined(__SANITIZE_ADDRESS__)
// The address sanitizer owns malloc: it tells a hook of each allocation.
extern "C" int __sanitizer_install_malloc_and_free_hooks(void (*onMalloc)(const volatile void*, std::size_t),
                                                         void (*onFree)(const volatile void*));
namespace {
[[maybe_unused]] const int installed = __sanitizer_install_malloc_and_free_hooks([](const volatile void*, std::size_t) { Note(); },
                                                                [](const volatile void*) {});
} // namespace
#else
// The program's own malloc, calloc and realloc, which every library calls in
// place of the C library's and which hand on to it.
extern "C" {
void* __libc_malloc(std::size_t size);
void* __libc_calloc(std::size_t count, std::size_t size);
void* __libc_realloc(void* block, std::size_t size);
void __libc_free(void* block);

void* malloc(std::size_t size) noexcept {
    Note();
    if (Fails(size)) return nullptr;
    void* block = __libc_malloc(size);
    sceneBlocks.Made(block, size);
    return block;
}
void free(void* block) noexcept {
    sceneBlocks.Freed(block);
    __libc_free(block);
}
void* calloc(std::size_t count, std::size_t size) noexcept {
    Note();
    return Fails(count * size) ? nullptr : __libc_calloc(count, size);
}
void* realloc(void* block, std::size_t size) noexcept {
    Note();
    if (Fails(size)) return nullptr;
    sceneBlocks.Freed(block);
    return __libc_realloc(block, size);
}
}
#endif

AllocationWatch::AllocationWatch() : start_(allocations) { ++watches; }
AllocationWatch::~AllocationWatch() { --watches; }
std::int64_t AllocationWatch::Count() const { return allocations - start_; }

FailingAllocations::FailingAllocations(std::size_t bytes) : before_(failingSize), start_(failures) {
    failingSize = bytes;
}
FailingAllocations::~FailingAllocations() { failingSize = before_; }
std::int64_t FailingAllocations::Failed() const { return failures - start_; }

bool FailingAllocations::Available() {
#if defined(__SANITIZE_ADDRESS__)
    return false;
#else
    return true;
#endif
}

std::int64_t SceneBlocks::Live() { return sceneBlocks.Live(); }
std::int64_t SceneBlocks::MostSinceRestart() { return sceneBlocks.MostSinceRestart(); }
std::int64_t SceneBlocks::MadeEver() { return sceneBlocks.MadeEver(); }
void SceneBlocks::Restart() { sceneBlocks.Restart(); }
bool SceneBlocks::Available() { return FailingAllocations::Available(); }
