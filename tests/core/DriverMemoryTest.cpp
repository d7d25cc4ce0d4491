// The driver's need follows the threads llvmpipe rasterises with: its
// variable when it holds a number, else one a processor (none for one),
// at most 32; another renderer counts as llvmpipe at its default.
#include "core/AvailableMemory.h"
#include "core/DriverMemory.h"
#include "tests/support/RecordingServices.h"

#include <gtest/gtest.h>

namespace {

constexpr std::int64_t MiB = 1024 * 1024;

TEST(DriverMemory, LlvmpipeThreadsFollowTheVariableElseTheProcessors) {
    const struct {
        const char* setting;
        int cpus, threads;
    } cases[] = {
        {nullptr, 1, 0}, {nullptr, 2, 2},  {nullptr, 8, 8},   {nullptr, 33, 32}, {"8", 2, 8}, {"1", 8, 1},
        {"0", 8, 0},     {"32", 1, 32},    {"33", 1, 32},     {"40", 8, 32},     {"-3", 8, 0}, {"abc", 4, 4},
        {"", 3, 3},      {"0x10", 1, 16},  {"8 threads", 1, 8},
    };
    for (const auto& c : cases)
        EXPECT_EQ(LlvmpipeThreads(c.setting, c.cpus), c.threads) << (c.setting ? c.setting : "unset") << ", " << c.cpus;
    EXPECT_GE(UsableCpus(), 1);
}

TEST(DriverMemory, TheNeedGrowsWithTheThreadsAndAnotherRendererCountsAsTheDefault) {
    const std::string llvmpipe = "llvmpipe (LLVM 15.0.6, 256 bits)";
    EXPECT_EQ(DriverNeed(llvmpipe, 0, 8), 320 * MiB);
    EXPECT_EQ(DriverNeed(llvmpipe, 1, 8), 328 * MiB);
    EXPECT_EQ(DriverNeed(llvmpipe, 2, 1), 336 * MiB);
    EXPECT_EQ(DriverNeed(llvmpipe, 8, 2), 384 * MiB);
    // Another renderer: llvmpipe with a thread a processor, whatever it was told.
    EXPECT_EQ(DriverNeed("Mesa Intel(R) UHD Graphics 620", 1, 8), DriverNeed(llvmpipe, 8, 8));
    EXPECT_EQ(DriverNeed("softpipe", 8, 1), DriverNeed(llvmpipe, 0, 1));
    EXPECT_EQ(DriverNeed("", 0, 4), DriverNeed(llvmpipe, 4, 4));
    EXPECT_LT(StartNeed(1), StartNeed(2));
    EXPECT_EQ(StartNeed(8) - StartNeed(0), 8 * 16 * MiB);
}

// The driver's need is part of every margin, above the rule's, and never
// more than all that is left.
TEST(DriverMemory, TheMarginHoldsTheDriversNeed) {
    SetDriverMemoryNeed(100 * MiB);
    const struct {
        std::int64_t available, margin;
    } cases[] = {
        {0, 0},
        {100 * MiB, 100 * MiB},
        {132 * MiB, 132 * MiB},
        {200 * MiB, 200 * MiB},
        {1000 * MiB, 356 * MiB},
        {10240 * MiB, 1124 * MiB},
    };
    for (const auto& c : cases) EXPECT_EQ(MemoryMargin(c.available), c.margin) << c.available;
    // What the tests' fake leaves for graphs holds it too.
    const std::int64_t available = FakeAvailableMemory::AvailableFor(40 * MiB);
    EXPECT_EQ(available - MemoryMargin(available), 40 * MiB);
    EXPECT_LT((available - 1) - MemoryMargin(available - 1), 40 * MiB);
    EXPECT_GT(available, 270 * MiB);
    SetDriverMemoryNeed(0);
    EXPECT_EQ(MemoryMargin(1000 * MiB), 256 * MiB);
}

} // namespace
