#include "tests/app/AllocationWatch.h"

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

// llvmpipe's scene blocks live, by address (open addressing, no allocation:
// 0 a free slot, 1 one emptied), and the most since the last restart.
constexpr std::size_t Slots = std::size_t{1} << 17;
constinit std::atomic<std::uintptr_t> blocks[Slots] = {};
constinit std::atomic<std::int64_t> liveBlocks{0};
constinit std::atomic<std::int64_t> mostBlocks{0};

std::size_t SlotOf(std::uintptr_t p) noexcept { return std::size_t((p >> 4) * 0x9E3779B97F4A7C15ull >> 47); }

[[maybe_unused]] void NoteBlockMade(void* block) noexcept {
    const auto p = reinterpret_cast<std::uintptr_t>(block);
    for (std::size_t i = SlotOf(p), n = 0; n < Slots; ++n, i = (i + 1) % Slots) {
        std::uintptr_t seen = blocks[i].load();
        if ((seen == 0 || seen == 1) && blocks[i].compare_exchange_strong(seen, p)) break;
    }
    const std::int64_t live = ++liveBlocks;
    std::int64_t most = mostBlocks.load();
    while (live > most && !mostBlocks.compare_exchange_weak(most, live)) {
    }
}
// A block freed: one of them when its size class is theirs and it is noted.
[[maybe_unused]] void NoteFreed(void* block) noexcept {
    if (block == nullptr) return;
    const std::size_t usable = malloc_usable_size(block);
    if (usable < SceneBlocks::BlockBytes || usable >= SceneBlocks::BlockBytes + 64) return;
    const auto p = reinterpret_cast<std::uintptr_t>(block);
    for (std::size_t i = SlotOf(p), n = 0; n < Slots; ++n, i = (i + 1) % Slots) {
        std::uintptr_t seen = blocks[i].load();
        if (seen == 0) return;
        if (seen == p && blocks[i].compare_exchange_strong(seen, 1)) {
            --liveBlocks;
            return;
        }
    }
}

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
    if (size == SceneBlocks::BlockBytes && block != nullptr) NoteBlockMade(block);
    return block;
}
void free(void* block) noexcept {
    NoteFreed(block);
    __libc_free(block);
}
void* calloc(std::size_t count, std::size_t size) noexcept {
    Note();
    return Fails(count * size) ? nullptr : __libc_calloc(count, size);
}
void* realloc(void* block, std::size_t size) noexcept {
    Note();
    if (Fails(size)) return nullptr;
    NoteFreed(block);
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

std::int64_t SceneBlocks::Live() { return liveBlocks.load(); }
std::int64_t SceneBlocks::MostSinceRestart() { return mostBlocks.load(); }
void SceneBlocks::Restart() { mostBlocks = liveBlocks.load(); }
bool SceneBlocks::Available() { return FailingAllocations::Available(); }
