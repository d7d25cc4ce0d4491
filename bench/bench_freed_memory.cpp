// The cost of giving freed memory back, and of deciding whether to: on a heap
// of 64 MiB to 2 GiB left fragmented as a long drawing leaves it (blocks of
// a few dozen to a few hundred bytes, every other one freed, so that the free
// ones cannot join), glibc's malloc_trim(0) (ReturnFreedMemory), mallinfo2
// (AllocatorHolds, the look at the allocator) and the whole check at a work's
// start and end when the resident size has not grown since the last look
// (NoteWorkBegins, ReturnFreedMemoryAfterWork: a large document held while
// small works run), which must not walk the heap. The allocator is kept to
// two arenas, as in the program.
#include "core/FreedMemory.h"

#include <benchmark/benchmark.h>

#include <malloc.h>

#include <cstdint>
#include <cstdlib>
#include <vector>

namespace {

constexpr std::int64_t MiB = 1024 * 1024;

// A heap of about `bytes` in small blocks, every other one freed again.
class FragmentedHeap {
public:
    explicit FragmentedHeap(std::int64_t bytes) {
        std::uint32_t grain = 12345;
        std::int64_t made = 0;
        while (made < bytes) {
            grain = grain * 1103515245u + 12345u;
            const std::size_t size = 24 + (grain >> 16) % 488;
            auto* block = static_cast<char*>(std::malloc(size));
            // Touched, as a drawing's blocks are: resident.
            for (std::size_t k = 0; k < size; k += 64) block[k] = 1;
            blocks_.push_back(block);
            made += std::int64_t(size) + 16;
        }
        for (std::size_t k = 0; k < blocks_.size(); k += 2) {
            std::free(blocks_[k]);
            blocks_[k] = nullptr;
        }
    }
    ~FragmentedHeap() {
        for (char* block : blocks_) std::free(block);
        malloc_trim(0);
    }
    FragmentedHeap(const FragmentedHeap&) = delete;
    FragmentedHeap& operator=(const FragmentedHeap&) = delete;
    std::size_t FreeBlocks() const { return (blocks_.size() + 1) / 2; }

private:
    std::vector<char*> blocks_;
};

void Trim(benchmark::State& state) {
    KeepAllocatorArenasFew();
    for (auto _ : state) {
        state.PauseTiming();
        std::size_t freeBlocks = 0;
        {
            FragmentedHeap heap(state.range(0) * MiB);
            freeBlocks = heap.FreeBlocks();
            state.ResumeTiming();
            ReturnFreedMemory();
            state.PauseTiming();
        }
        state.counters["free blocks"] = double(freeBlocks);
        state.ResumeTiming();
    }
}
BENCHMARK(Trim)->Arg(64)->Arg(512)->Arg(2048)->Unit(benchmark::kMillisecond)->Iterations(3);

void Mallinfo2(benchmark::State& state) {
    KeepAllocatorArenasFew();
    const FragmentedHeap heap(state.range(0) * MiB);
    for (auto _ : state) benchmark::DoNotOptimize(AllocatorHolds());
    state.counters["free blocks"] = double(heap.FreeBlocks());
}
BENCHMARK(Mallinfo2)->Arg(64)->Arg(512)->Arg(2048)->Unit(benchmark::kMillisecond);

// The check at a work's start and end, the heap made and looked at before:
// nothing has grown since.
void CheckAfterWork(benchmark::State& state) {
    KeepAllocatorArenasFew();
    const FragmentedHeap heap(state.range(0) * MiB);
    ReturnFreedMemory();
    const std::int64_t returns = FreedMemoryReturns();
    for (auto _ : state) {
        NoteWorkBegins();
        ReturnFreedMemoryAfterWork();
    }
    if (FreedMemoryReturns() != returns) state.SkipWithError("the check gave memory back");
}
BENCHMARK(CheckAfterWork)->Arg(64)->Arg(512)->Arg(2048)->Unit(benchmark::kMicrosecond);

} // namespace

BENCHMARK_MAIN();
