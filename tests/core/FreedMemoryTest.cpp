// When memory freed is given back (core/FreedMemory.h): the cheap signs that
// call for a look at the allocator, the resident size's growth counted from
// the lowest it was read at, and the bytes released graphs held added up over
// the releases since the last look.
#include "core/FreedMemory.h"

#include <gtest/gtest.h>

#include <sys/mman.h>

#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

namespace {

constexpr std::int64_t MiB = 1024 * 1024;
constexpr std::int64_t Worth = FreedMemoryWorthReturning;

#if defined(__GLIBC__) && !defined(__SANITIZE_ADDRESS__)
constexpr bool AllocatorIsGlibcs = true;
#else
constexpr bool AllocatorIsGlibcs = false;
#endif

// The allocator's memory in blocks of 1000 bytes, touched (resident), in use
// until Free, which frees all but the last block: the allocator then holds
// them free and resident, as a released drawing's samples, the last block
// keeping them off the top of the heap (which free would give back at once).
class HeapBlocks {
public:
    explicit HeapBlocks(std::int64_t bytes) {
        blocks_.reserve(std::size_t(bytes / 1000));
        for (std::int64_t k = 0; k < bytes / 1000; ++k) {
            auto* block = static_cast<char*>(std::malloc(1000));
            if (block == nullptr) break;
            std::memset(block, 1, 1000);
            blocks_.push_back(block);
        }
    }
    ~HeapBlocks() {
        for (void* block : blocks_) std::free(block);
    }
    HeapBlocks(const HeapBlocks&) = delete;
    HeapBlocks& operator=(const HeapBlocks&) = delete;

    void Free() {
        for (std::size_t k = 0; k + 1 < blocks_.size(); ++k) {
            std::free(blocks_[k]);
            blocks_[k] = nullptr;
        }
    }

private:
    std::vector<void*> blocks_;
};

// Memory mapped outside the allocator, touched: the resident size grows by
// it, and falls by it when it is unmapped, while the allocator holds nothing
// more or less.
class MappedMemory {
public:
    explicit MappedMemory(std::int64_t bytes) : bytes_(std::size_t(bytes)) {
        void* at = mmap(nullptr, bytes_, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
        if (at != MAP_FAILED) {
            at_ = at;
            std::memset(at_, 1, bytes_);
        }
    }
    ~MappedMemory() { Unmap(); }
    MappedMemory(const MappedMemory&) = delete;
    MappedMemory& operator=(const MappedMemory&) = delete;

    bool Mapped() const { return at_ != nullptr; }
    void Unmap() {
        if (at_ != nullptr) munmap(at_, bytes_);
        at_ = nullptr;
    }

private:
    std::size_t bytes_;
    void* at_ = nullptr;
};

// An outermost work that makes nothing, as a small command's.
void AWork() {
    NoteWorkBegins();
    ReturnFreedMemoryAfterWork();
}

class FreedMemory : public ::testing::Test {
protected:
    void SetUp() override {
        if (!AllocatorIsGlibcs) GTEST_SKIP() << "glibc's own allocator only";
        // Nothing free from before, and the resident size now is where
        // growth counts from.
        ReturnFreedMemory();
    }
    void TearDown() override { ReturnFreedMemory(); }
};

// The resident size falls (96 MiB unmapped) after a look, then grows again by
// as much, which the allocator holds free: growth is counted from the lowest
// size a work's end read since the look, so the work after the growth gives
// the memory back; without a work between the fall and the growth, the size
// is no higher than at the look and nothing is looked at.
TEST_F(FreedMemory, GrowthCountsFromTheLowestResidentSizeReadSinceTheLook) {
    const struct {
        const char* what;
        bool workAtTheLow;
        std::int64_t returns;
    } cases[] = {
        {"a work read the lower size", true, 1},
        {"no work read it", false, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        MappedMemory mapped(96 * MiB);
        ASSERT_TRUE(mapped.Mapped());
        ReturnFreedMemory();
        const std::int64_t returns = FreedMemoryReturns();
        const std::int64_t atTheLook = ResidentBytes();
        mapped.Unmap();
        ASSERT_LT(ResidentBytes(), atTheLook - 90 * MiB);
        if (c.workAtTheLow) AWork();
        EXPECT_EQ(FreedMemoryReturns(), returns);

        HeapBlocks blocks(96 * MiB);
        blocks.Free();
        ASSERT_GE(AllocatorHolds().free, Worth + 16 * MiB);
        ASSERT_LT(ResidentBytes(), atTheLook + 16 * MiB);
        AWork();
        EXPECT_EQ(FreedMemoryReturns(), returns + c.returns);
        ReturnFreedMemory();
    }
}

// Released graphs held so much (NoteMemoryReleased) that the allocator is
// looked at, which holds 96 MiB free (with the resident size as at the last
// look): the bytes of the releases since the last look are added up, the
// threshold a byte either side. Outside any work the look comes with the
// release that reaches it; within a work, at the work's end. After the look
// the count begins again.
TEST_F(FreedMemory, ReleasedBytesAreAddedUpUntilTheyAreWorthALook) {
    const struct {
        const char* what;
        bool withinAWork;
        std::vector<std::int64_t> released;
        // The returns so far after each release, and after the work.
        std::vector<std::int64_t> returns;
        std::int64_t returnsAtTheEnd;
    } cases[] = {
        {"two deletions of 42 MiB, then a third", false, {42 * MiB, 42 * MiB, 42 * MiB}, {0, 1, 1}, 1},
        {"a byte less than the threshold", false, {Worth - 1}, {0}, 0},
        {"the threshold", false, {Worth}, {1}, 1},
        {"a byte less, then the byte", false, {Worth - 1, 1}, {0, 1}, 1},
        {"two of 42 MiB in a work", true, {42 * MiB, 42 * MiB}, {0, 0}, 1},
        {"one of 42 MiB in a work", true, {42 * MiB}, {0}, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        HeapBlocks blocks(96 * MiB);
        // The look sees the blocks in use; then they are freed.
        ReturnFreedMemory();
        const std::int64_t returns = FreedMemoryReturns();
        blocks.Free();
        ASSERT_GE(AllocatorHolds().free, Worth + 16 * MiB);
        if (c.withinAWork) NoteWorkBegins();
        for (std::size_t k = 0; k < c.released.size(); ++k) {
            NoteMemoryReleased(c.released[k]);
            EXPECT_EQ(FreedMemoryReturns() - returns, c.returns[k]) << "after release " << k + 1;
        }
        if (c.withinAWork) ReturnFreedMemoryAfterWork();
        EXPECT_EQ(FreedMemoryReturns() - returns, c.returnsAtTheEnd);
        ReturnFreedMemory();
    }
}

} // namespace
